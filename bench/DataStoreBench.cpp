#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/OrvaneLibSettings.h"
#include "framework/data_store/DataStoreManager.h"
#include "framework/data_store/JsonSerializer.h"
#include "platform/Engine.h"
#include "platform/storage/FileSystem.h"
#include "platform/time/Clock.h"

namespace {

namespace fs = std::filesystem;

struct BenchEntry {
    std::string name;
    std::int32_t level = 0;
    float weight = 0.f;
    std::vector<std::int32_t> slots;
};
CAMPZ_JSON_RECORD(BenchEntry, name, level, weight, slots)

struct BenchDocument {
    std::vector<BenchEntry> entries;
};
CAMPZ_JSON_RECORD(BenchDocument, entries)

constexpr std::size_t kDocumentBytes = 64 * 1024;
constexpr const char* kKey = "__user_game_data__";

// A save-record-like document whose JSON text is about 64 KiB.
BenchDocument MakeDocument() {
    BenchDocument document;
    const OrvaneLib::JsonSerializer serializer;
    for (std::int32_t i = 0; serializer.Serialize(document)->size() < kDocumentBytes; ++i) {
        for (int j = 0; j < 50; ++j) {
            document.entries.push_back({"survivor_" + std::to_string(i * 50 + j),
                                        i + j,
                                        0.25f * static_cast<float>(j),
                                        {1, 2, 3, i}});
        }
    }
    return document;
}

// An engine on a fresh folder with the data store set up; the save record's key has a server copy, as
// in the game, so a save is stamped and its finished write is seen through the post it asks for.
class StoreRig {
public:
    StoreRig() : dataDir_(fs::temp_directory_path() / "campz-bench-datastore") {
        fs::remove_all(dataDir_);
        platform::EngineConfig config;
        // A nanosecond a frame: the store's five-minute flush never comes round, so every post the rig
        // sees is the one its own save asked for once its write had landed.
        config.clock = std::make_unique<platform::ManualClock>(1);
        config.dataDir = dataDir_;
        engine_ = std::make_unique<platform::Engine>(std::move(config));
        OrvaneLib::OrvaneLibSettings settings;
        settings._dataStoreEndpoints = {{kKey, "api/user-data"}};
        const platform::Task<OrvaneLib::Outcome<>> init = store().InitAsync(settings);
        if (!engine_->RunUntil([&] { return init.IsCompleted(); }) || !init.Result().ok()) {
            throw std::runtime_error("the data store did not start");
        }
        posts_ = store().OnPostRequested().Subscribe(
            [this](const std::string&, const OrvaneLib::DataBytes&) { ++posts; });
    }
    ~StoreRig() {
        posts_.Reset();
        engine_.reset();
        fs::remove_all(dataDir_);
    }

    OrvaneLib::DataStoreManager& store() { return *OrvaneLib::DataStoreManager::Instance(); }
    platform::Engine& engine() { return *engine_; }
    const fs::path& dataDir() const { return dataDir_; }

    // Saves at once and steps frames until the write has landed: the post a save asks for is raised
    // only after its own write has completed.
    void DurableSave(const std::shared_ptr<BenchDocument>& document) {
        const int before = posts;
        store().Save(kKey, document, true, true);
        while (posts == before) {
            engine_->Step();
        }
    }

    int posts = 0;

private:
    fs::path dataDir_;
    std::unique_ptr<platform::Engine> engine_;
    platform::Subscription posts_;
};

void BM_DataStoreDurableSave64KiB(benchmark::State& state) {
    StoreRig rig;
    const auto document = std::make_shared<BenchDocument>(MakeDocument());
    for (auto _ : state) {
        rig.DurableSave(document);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kDocumentBytes));
}
BENCHMARK(BM_DataStoreDurableSave64KiB)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_DataStoreSaveAndReadBack64KiB(benchmark::State& state) {
    StoreRig rig;
    const auto document = std::make_shared<BenchDocument>(MakeDocument());
    for (auto _ : state) {
        rig.DurableSave(document);
        // Another type than the cached one: the store reads and decodes the file.
        auto loaded = rig.store().LoadFromLocal<BenchDocument>(kKey, BenchDocument{});
        if (!loaded.ok() || loaded.value().entries.size() != document->entries.size()) {
            state.SkipWithError("the document did not read back");
            break;
        }
        benchmark::DoNotOptimize(loaded);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kDocumentBytes));
}
BENCHMARK(BM_DataStoreSaveAndReadBack64KiB)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The store's part of a durable save once the bytes exist: the backend's write on a worker (".tmp",
// fsync, rename, folder fsync, under the file's lock) until its task completes on the main thread.
void BM_DataStoreFileWrite64KiB(benchmark::State& state) {
    StoreRig rig;
    auto& backend =
        *rig.store().gameObject().FindChild("DataStore")->GetComponent<OrvaneLib::DataStoreNative>();
    const OrvaneLib::JsonSerializer serializer;
    const std::string text = *serializer.Serialize(MakeDocument());
    const auto bytes = std::make_shared<const OrvaneLib::DataBytes>(text.begin(), text.end());
    OrvaneLib::WriteRevision revision = 1'000'000;
    for (auto _ : state) {
        const platform::Task<OrvaneLib::Outcome<>> write = backend.WriteAsync(kKey, bytes, ++revision);
        while (!write.IsCompleted()) {
            rig.engine().Step();
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kDocumentBytes));
}
BENCHMARK(BM_DataStoreFileWrite64KiB)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The floor under a durable save: the same bytes written to a temporary file, synced and renamed into
// place, with nothing else.
void BareWriteSyncRename(const fs::path& target, const std::string& bytes) {
    const fs::path temp = fs::path(target).concat(".tmp");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), target.c_str()) != 0) {
        throw std::runtime_error("the bare write failed");
    }
}

// A bare write's rig: the same folder and file system as the store's, and the document's bytes.
struct BareRig {
    StoreRig store;
    std::string bytes = *OrvaneLib::JsonSerializer().Serialize(MakeDocument());
    fs::path target = store.dataDir() / "save" / "bare.bin";
};

void BM_BareWriteSyncRename64KiB(benchmark::State& state) {
    const BareRig rig;
    for (auto _ : state) {
        BareWriteSyncRename(rig.target, rig.bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kDocumentBytes));
}
BENCHMARK(BM_BareWriteSyncRename64KiB)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The bare write with the folder synced after the rename, which the store does so that the rename
// itself survives a power cut.
void BM_BareWriteSyncRenameSyncFolder64KiB(benchmark::State& state) {
    const BareRig rig;
    for (auto _ : state) {
        BareWriteSyncRename(rig.target, rig.bytes);
        const int folder = ::open(rig.target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0 || ::fsync(folder) != 0 || ::close(folder) != 0) {
            state.SkipWithError("the folder sync failed");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kDocumentBytes));
}
BENCHMARK(BM_BareWriteSyncRenameSyncFolder64KiB)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_BareWriteSyncRenameAndReadBack64KiB(benchmark::State& state) {
    const BareRig rig;
    for (auto _ : state) {
        BareWriteSyncRename(rig.target, rig.bytes);
        auto read = platform::FileSystem::ReadBytes(rig.target);
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kDocumentBytes));
}
BENCHMARK(BM_BareWriteSyncRenameAndReadBack64KiB)->Unit(benchmark::kMicrosecond)->UseRealTime();

// What the save costs its caller before any file work: the document's JSON text.
void BM_SerializeOnly64KiB(benchmark::State& state) {
    const OrvaneLib::JsonSerializer serializer;
    const BenchDocument document = MakeDocument();
    for (auto _ : state) {
        auto text = serializer.Serialize(document);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kDocumentBytes));
}
BENCHMARK(BM_SerializeOnly64KiB)->Unit(benchmark::kMicrosecond);

}  // namespace
