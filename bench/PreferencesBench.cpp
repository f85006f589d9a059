#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Clock.h"

namespace {

namespace fs = std::filesystem;

// The keys a first login writes in one frame: three credentials (kept owner-only) and three others.
constexpr const char* kCredentials[] = {"UID_live", "BearerToken_live", "UserKey_live"};
constexpr const char* kOthers[] = {"ChannelId_live", "ChannelName_live", "LinkedLoginType_live"};

class PreferencesRig {
public:
    PreferencesRig() : dataDir_(fs::temp_directory_path() / "campz-bench-preferences") {
        fs::remove_all(dataDir_);
        platform::EngineConfig config;
        config.clock = std::make_unique<platform::ManualClock>();
        config.dataDir = dataDir_;
        engine_ = std::make_unique<platform::Engine>(std::move(config));
        for (const char* key : kCredentials) {
            prefs().KeepOwnerOnly(key);
        }
    }
    ~PreferencesRig() {
        engine_.reset();
        fs::remove_all(dataDir_);
    }

    platform::Engine& engine() { return *engine_; }
    platform::Preferences& prefs() { return engine_->preferences(); }

    // Six changed values, each saved the way the store is asked to save it.
    template <class SaveEach>
    void WriteLoginKeys(int round, SaveEach&& save) {
        const std::string value = "value-" + std::to_string(round);
        for (const char* key : kCredentials) {
            prefs().SetString(key, value);
            save();
        }
        for (const char* key : kOthers) {
            prefs().SetString(key, value);
            save();
        }
    }

private:
    fs::path dataDir_;
    std::unique_ptr<platform::Engine> engine_;
};

// Login frames: six changed keys, each followed by `save`, then the frame.
template <class Save>
void LoginFrames(benchmark::State& state, Save save) {
    PreferencesRig rig;
    int round = 0;
    for (auto _ : state) {
        rig.WriteLoginKeys(++round, [&rig, &save] { save(rig.prefs()); });
        rig.engine().Step();
    }
}

// A first login's frame as the account saved it before: the store written at once after every change.
void BM_LoginFrameSavingEachWrite(benchmark::State& state) {
    LoginFrames(state, [](platform::Preferences& prefs) { prefs.Save(); });
}
BENCHMARK(BM_LoginFrameSavingEachWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same frame as the account saves now: every change asks for the save at the end of the frame.
void BM_LoginFrameSavingAtItsEnd(benchmark::State& state) {
    LoginFrames(state, [](platform::Preferences& prefs) { prefs.SaveAtEndOfFrame(); });
}
BENCHMARK(BM_LoginFrameSavingAtItsEnd)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
