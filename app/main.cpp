// campz: starts through the title on this machine's clock, as a player would, and plays the road of a
// run headless up to the first lobby (the new player's: the story intro and the first weapon on the way),
// then saves, uploads and quits.
//
//   campz [--data-dir DIR] [--server URL] [--target android|ios|web|host] [--remote-assets-demo]
//
// --data-dir  the persistent data folder (default: $CAMPZ_DATA_DIR, else $XDG_DATA_HOME/campz, else
//             ~/.local/share/campz)
// --server    the game API server's base address in place of the shipped settings' (for example
//             http://127.0.0.1:8710, the dev server's default); a bundle store the settings place on
//             the shipped server moves with it, and so do the arcade and publisher hosts
// --remote-assets-demo
//             runs the remote-asset examples against the bundle store instead of the title
// --target    what the app runs as (default: $CAMPZ_TARGET, else android): the services make that
//             target's implementations, and the app reports its platform name
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/GameScenes.h"
#include "app/HeadlessPlayer.h"
#include "app/RemoteAssetsDemo.h"
#include "framework/OrvaneLibSettings.h"
#include "framework_services/FrameworkServices.h"
#include "game_state/network/GameServerSettings.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/device/BuildTarget.h"
#include "platform/device/CommandLine.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PersistentFolder.h"
#include "platform/text/Json.h"
#include "title_lobby/title/StartScene.h"

namespace {

constexpr const char* kUsage =
    "usage: campz [--data-dir DIR] [--server URL] [--target android|ios|web|host] [--remote-assets-demo]\n";

void Report(const std::string& line) {
    std::printf("[campz] %s\n", line.c_str());
    std::fflush(stdout);
}

// The game's own hosts (the arcade's and the publisher's) moved to the server; false when their asset is
// missing or unreadable.
bool OverrideGameServers(platform::Engine& engine, const std::string& server) {
    const std::string name(GameServerSettings::kResourceName);
    const std::optional<std::string> shipped = engine.resources().LoadText(name);
    std::optional<platform::Json> settings = shipped ? platform::JsonParse(*shipped) : std::nullopt;
    if (!settings || !settings->is_object()) {
        return false;
    }
    (*settings)["arcadeHost"] = server;
    (*settings)["publisherHost"] = server;
    engine.resources().AddText(name + ".json", platform::JsonDump(*settings));
    return true;
}

// The shipped settings with the server's address replaced, put before the shipped asset; false when
// there is no readable asset to change. The bundle store's address moves along when it lies on the
// shipped server, as the dev server's own store does.
bool OverrideServer(platform::Engine& engine, const std::string& server) {
    const std::string name(OrvaneLib::OrvaneLibSettings::kResourceName);
    const std::optional<std::string> shipped = engine.resources().LoadText(name);
    std::optional<platform::Json> settings = shipped ? platform::JsonParse(*shipped) : std::nullopt;
    if (!settings || !settings->is_object()) {
        return false;
    }
    const auto text = [&settings](const char* key) {
        const auto found = settings->find(key);
        return found != settings->end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    const std::string shippedServer = text("OrvaneServerUrlLive");
    const std::string shippedStore = text("RemoteAssetsRemoteBaseUrl");
    if (!shippedServer.empty() && shippedStore.rfind(shippedServer + "/", 0) == 0) {
        (*settings)["RemoteAssetsRemoteBaseUrl"] = server + shippedStore.substr(shippedServer.size());
    }
    (*settings)["OrvaneServerUrlLive"] = server;
    engine.resources().AddText(name + ".json", platform::JsonDump(*settings));
    return OverrideGameServers(engine, server);
}

// The remote-asset demo, and a quit when it fails, so that the loop ends then too.
platform::Task<void> DemoAsync() {
    platform::Task<void> demo = RemoteAssetsDemo::RunAsync(&Report);
    try {
        co_await demo;
    } catch (...) {
        platform::Engine::Current().application().Quit();
        throw;
    }
}

// The demo's run to its end; the exit status.
int RunDemo(platform::Engine& engine) {
    const platform::Task<void> demo = DemoAsync();
    engine.Run();
    if (!demo.IsCompleted()) {
        // Something quit the app before the demo was through.
        return 0;
    }
    try {
        demo.Result();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "campz: the start failed: %s\n", failure.what());
        return 1;
    }
    return 0;
}

// The title loaded with the headless player beside it, run to the quit; the exit status: 1 when the
// framework did not start or the road did not reach the lobby.
int RunTitle(platform::Engine& engine) {
    GameScenes::Register(engine);
    const platform::Ref<HeadlessPlayer> player = HeadlessPlayer::Create(&Report);
    platform::SceneManager::LoadScene(StartScene::kName);
    engine.Run();
    const HeadlessPlayer* live = player.get();
    return live == nullptr || live->outcome().value_or(true) ? 0 : 1;
}

// The target's name as the command line gives it, else as CAMPZ_TARGET does, else "android".
std::string ChosenTargetName(const platform::CommandLine& arguments) {
    if (std::optional<std::string> fromLine = arguments.Value("--target")) {
        return *fromLine;
    }
    return platform::PersistentFolder::ProcessEnvironment("CAMPZ_TARGET").value_or("android");
}

}  // namespace

int main(int argc, char** argv) {
    const platform::CommandLine arguments = platform::CommandLine::Parse(
        argc, argv, {"--data-dir", "--server", "--target"}, {"--remote-assets-demo"});
    if (arguments.helpAsked || arguments.error) {
        if (arguments.error) {
            std::fprintf(stderr, "campz: %s\n", arguments.error->c_str());
        }
        std::fputs(kUsage, arguments.error ? stderr : stdout);
        return arguments.error ? 2 : 0;
    }
    const std::string targetName = ChosenTargetName(arguments);
    const std::optional<platform::BuildTarget> target = platform::ParseBuildTarget(targetName);
    if (!target) {
        std::fputs("campz: the target is none of android, ios, web and host\n", stderr);
        std::fputs(kUsage, stderr);
        return 2;
    }
    platform::EngineConfig config;
    config.dataDir = arguments.Value("--data-dir").value_or("");
    platform::Engine engine(std::move(config));
    engine.application().target(*target);
    Report("data folder " + engine.dataDir().string());
    if (*target != platform::BuildTarget::Android) {
        Report("target " + targetName + ", platform " + engine.application().platformName());
    }
    const std::optional<std::string> server = arguments.Value("--server");
    if (server && !OverrideServer(engine, *server)) {
        std::fprintf(stderr, "campz: the settings asset is missing or unreadable; --server cannot apply\n");
        return 1;
    }
    const bool remoteAssetsDemo = arguments.Has("--remote-assets-demo");
    if (remoteAssetsDemo) {
        if (const std::optional<std::string> error = RemoteAssetsDemo::ShipBuiltIns(engine)) {
            std::fprintf(stderr, "campz: %s\n", error->c_str());
            return 1;
        }
    }
    OrvaneLib::InstallFrameworkServices();
    return remoteAssetsDemo ? RunDemo(engine) : RunTitle(engine);
}
