#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/GameScenes.h"
#include "app/HeadlessPlayer.h"
#include "framework_services/FrameworkServices.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/device/Application.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Clock.h"
#include "title_lobby/title/StartScene.h"

namespace {

constexpr std::uint32_t kSeed = 86;
constexpr double kNanosecondsPerSecond = 1e9;

// What one boot ended with, beside the work it took.
struct Boot {
    bool reachedLobby = false;
    std::int64_t frames = 0;
    double virtualSeconds = 0.;
};

// The app as `campz` starts it, on the manual clock and with the device offline: every scene registered,
// the headless player beside the title, the loop run to the player's quit at the first lobby. The waits
// of the road (the fades, the loading screen's hold, the player's taps) pass on the manual clock at no
// cost, so the real time of the loop is the work alone.
Boot BootToTheLobby(platform::Engine& engine) {
    engine.application().internetReachability(platform::NetworkReachability::NotReachable);
    OrvaneLib::InstallFrameworkServices();
    GameScenes::Register(engine);
    const platform::Ref<HeadlessPlayer> player = HeadlessPlayer::Create([](const std::string&) {});
    platform::SceneManager::LoadScene(StartScene::kName);
    engine.Run();
    const HeadlessPlayer* live = player.get();
    return {live != nullptr && live->outcome().value_or(false), engine.time().frameCount,
            static_cast<double>(engine.RealNanoseconds()) / kNanosecondsPerSecond};
}

// A new player's boot from a fresh data folder to the first lobby: the title's start-up (the framework,
// the failed login, the game state), the story intro tapped through, the first gun picked and the lobby
// loaded behind the loading screen up to the tutorial's first hand, then the save and the quit. The
// report's main sets the work against the start-up goal.
void BM_BootToTheLobbyOffline(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "campz-bench-boot";
    Boot boot;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dataDir);
        // The road's log lines stay off the console.
        const platform::LogCapture quiet;
        platform::EngineConfig config;
        config.clock = std::make_unique<platform::ManualClock>();
        config.dataDir = dataDir;
        config.randomSeed = kSeed;
        state.ResumeTiming();
        auto engine = std::make_unique<platform::Engine>(std::move(config));
        boot = BootToTheLobby(*engine);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
        if (!boot.reachedLobby) {
            state.SkipWithError("the boot did not reach the lobby");
            break;
        }
    }
    state.counters["frames"] = static_cast<double>(boot.frames);
    state.counters["virtual_s"] = boot.virtualSeconds;
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_BootToTheLobbyOffline)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
