#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "game_state/data/MgrData.h"
#include "game_state/missions/MgrMission.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"

namespace campz::bench {

// An engine with a full live state: 100 survivors (and five candidates), every map with its stages, five
// offers, the 26 achievements and two daily missions. Its data folder is a fresh one under the system's
// temporary folder, named by `folder`.
class FullState {
public:
    explicit FullState(const std::string& folder = "campz-bench-save")
        : dataDir_(std::filesystem::temp_directory_path() / folder) {
        std::filesystem::remove_all(dataDir_);
        platform::EngineConfig config;
        // A nanosecond a frame: no periodic flush or upload comes round while a case runs.
        config.clock = std::make_unique<platform::ManualClock>(1);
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

    platform::Engine& engine() { return *engine_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace campz::bench
