#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "framework/data_store/JsonSerializer.h"
#include "game_state/data/MgrData.h"
#include "game_state/missions/MgrMission.h"
#include "game_state/save/DataConverter.h"
#include "game_state/save/DataLoader.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"

namespace {

// An engine with a full live state: 100 survivors (and five candidates), every map with its stages, five
// offers, the 26 achievements and two daily missions.
class FullState {
public:
    FullState() : dataDir_(std::filesystem::temp_directory_path() / "campz-bench-save") {
        platform::EngineConfig config;
        config.clock = std::make_unique<platform::ManualClock>();
        config.dataDir = dataDir_;
        engine_ = std::make_unique<platform::Engine>(std::move(config));
        World& world = *World::Instance();
        for (int32_t survivor = 0; survivor < 100; ++survivor) {
            world.AddNewPlayer(survivor % 88, 1 + survivor % 5, survivor % 3);
        }
        for (int32_t candidate = 0; candidate < 5; ++candidate) {
            world.AddNewSearchPlayer(candidate, 1, 0, candidate % 2);
        }
        MgrData& data = *MgrData::Instance();
        data.InitMapInfo();
        for (const auto& map : data.listMapInfo) {
            for (auto& stage : map->listStageInfo_Easy) {
                stage = MapStageInfo{1, 3};
            }
        }
        for (int offer = 0; offer < 5; ++offer) {
            data.CreateDispatchItem();
        }
        data.listDispatchItem.front()->listPlayer = {world.listPlayer[0]->uniqueID,
                                                     world.listPlayer[1]->uniqueID};
        MgrMission& missions = *MgrMission::Instance();
        missions.InitMissionInfo();
        missions.InitDailyMission();
        MgrTutorial::Instance()->indexTutorial = 36;
    }
    ~FullState() {
        engine_.reset();
        std::filesystem::remove_all(dataDir_);
    }
    FullState(const FullState&) = delete;
    FullState& operator=(const FullState&) = delete;

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<platform::Engine> engine_;
};

// What a save costs: the record built from the live state and written as its compact text.
void BM_ConvertAndSerialiseFullRecord(benchmark::State& state) {
    const FullState live;
    const OrvaneLib::JsonSerializer serializer;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::optional<GameData::UserGameData> record = DataConverter::CreateUserGameData();
        const std::optional<std::string> text = serializer.Serialize(*record);
        bytes = text->size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ConvertAndSerialiseFullRecord)->Unit(benchmark::kMicrosecond);

// What a load costs: the text read back into the record and applied onto the live state.
void BM_ReadAndApplyFullRecord(benchmark::State& state) {
    const FullState live;
    const OrvaneLib::JsonSerializer serializer;
    const std::string text = *serializer.Serialize(*DataConverter::CreateUserGameData());
    for (auto _ : state) {
        OrvaneLib::Outcome<GameData::UserGameData> record =
            serializer.Deserialize<GameData::UserGameData>(std::string_view(text));
        DataLoader::ApplyUserGameData(record.value());
    }
}
BENCHMARK(BM_ReadAndApplyFullRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
