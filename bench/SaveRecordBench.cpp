#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "bench/FullState.h"
#include "framework/data_store/JsonSerializer.h"
#include "game_state/save/DataConverter.h"
#include "game_state/save/DataLoader.h"

namespace {

// What a save costs: the record built from the live state and written as its compact text.
void BM_ConvertAndSerialiseFullRecord(benchmark::State& state) {
    const campz::bench::FullState live;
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
    const campz::bench::FullState live;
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
