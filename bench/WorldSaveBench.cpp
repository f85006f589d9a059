#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <latch>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "bench/FullState.h"
#include "framework/Managers.h"
#include "framework/OrvaneLibSettings.h"
#include "framework/data_store/DataStoreManager.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/world/World.h"
#include "platform/storage/FileSystem.h"

namespace {

// A full live state loaded as at start-up, with the data store set up and reached through the locator,
// the save record's key paired with its endpoint as in the shipped settings.
class WorldRig {
public:
    WorldRig() : live_("campz-bench-world-save") {
        OrvaneLib::OrvaneLibSettings settings;
        settings._dataStoreEndpoints = {
            {std::string(UserGameDataStore::KEY_USER_GAME_DATA), "api/user-data"}};
        OrvaneLib::DataStoreManager& store = *OrvaneLib::DataStoreManager::Instance();
        const platform::Task<OrvaneLib::Outcome<>> init = store.InitAsync(settings);
        if (!live_.engine().RunUntil([&] { return init.IsCompleted(); }) || !init.Result().ok()) {
            throw std::runtime_error("the data store did not start");
        }
        OrvaneLib::Managers::Instance()->_dataStore.Set(store);
        World& world = *World::Instance();
        world.bStart = true;
        live_.engine().Step();
        world.InitializeData();
        AwaitFileWork();
    }

    // Every file write handed to the workers has landed, and its completion has reached the main thread.
    void AwaitFileWork() {
        platform::ThreadPool& pool = live_.engine().pool();
        auto parked = std::make_shared<std::latch>(static_cast<std::ptrdiff_t>(pool.threadCount()) + 1);
        for (std::size_t i = 0; i < pool.threadCount(); ++i) {
            pool.Submit([parked] { parked->arrive_and_wait(); });
        }
        parked->arrive_and_wait();
        live_.engine().Step();
    }

    std::filesystem::path SaveFile() const { return live_.dataDir() / "save" / "__user_game_data__.bin"; }

private:
    campz::bench::FullState live_;
};

// The world section's save as a screen makes it: the section built from the live state, the whole record
// serialised, stamped and written durably (".tmp", fsync, rename, folder fsync) by the data store.
void BM_WorldSaveDataFullRecord(benchmark::State& state) {
    WorldRig rig;
    for (auto _ : state) {
        World::Instance()->SaveData();
        rig.AwaitFileWork();
    }
    state.counters["bytes"] = static_cast<double>(platform::FileSystem::ReadText(rig.SaveFile())->size());
}
BENCHMARK(BM_WorldSaveDataFullRecord)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The floor under it: the same bytes written to a temporary file, synced and renamed into place.
void BM_BareWriteSyncRenameFullRecord(benchmark::State& state) {
    WorldRig rig;
    const std::string bytes = *platform::FileSystem::ReadText(rig.SaveFile());
    const std::filesystem::path target = rig.SaveFile().parent_path() / "bare.bin";
    const std::filesystem::path temp = rig.SaveFile().parent_path() / "bare.bin.tmp";
    for (auto _ : state) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), target.c_str()) != 0) {
            state.SkipWithError("the bare write failed");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_BareWriteSyncRenameFullRecord)->Unit(benchmark::kMicrosecond)->UseRealTime();

// An engine on a folder that holds a save, with a data store that has read nothing yet: the next start.
class ColdStart {
public:
    explicit ColdStart(const std::filesystem::path& dataDir) {
        platform::EngineConfig config;
        config.clock = std::make_unique<platform::ManualClock>(1);
        config.dataDir = dataDir;
        engine_ = std::make_unique<platform::Engine>(std::move(config));
        OrvaneLib::OrvaneLibSettings settings;
        settings._dataStoreEndpoints = {
            {std::string(UserGameDataStore::KEY_USER_GAME_DATA), "api/user-data"}};
        OrvaneLib::DataStoreManager& store = *OrvaneLib::DataStoreManager::Instance();
        const platform::Task<OrvaneLib::Outcome<>> init = store.InitAsync(settings);
        if (!engine_->RunUntil([&] { return init.IsCompleted(); }) || !init.Result().ok()) {
            throw std::runtime_error("the data store did not start");
        }
        OrvaneLib::Managers::Instance()->_dataStore.Set(store);
    }

private:
    std::unique_ptr<platform::Engine> engine_;
};

// The start-up read of that save: the file read, decoded into the record and kept as Current.
void BM_LoadLocalFullRecord(benchmark::State& state) {
    const std::filesystem::path coldDir = std::filesystem::temp_directory_path() / "campz-bench-world-load";
    std::filesystem::remove_all(coldDir);
    {
        const WorldRig rig;
        std::filesystem::create_directories(coldDir / "save");
        std::filesystem::copy_file(rig.SaveFile(), coldDir / "save" / rig.SaveFile().filename());
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<ColdStart> start;
        start.emplace(coldDir);
        UserGameDataStore& store = *UserGameDataStore::Instance();
        state.ResumeTiming();
        const bool loaded = store.LoadLocal();
        state.PauseTiming();
        start.reset();
        state.ResumeTiming();
        if (!loaded) {
            state.SkipWithError("the save did not read");
            break;
        }
    }
    std::filesystem::remove_all(coldDir);
}
BENCHMARK(BM_LoadLocalFullRecord)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(50);

}  // namespace
