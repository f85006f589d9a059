// campz: boots the framework and the game state on this machine's clock, plays one day and quits.
//
//   campz [--data-dir DIR] [--server URL] [--target android|ios|web|host] [--remote-assets-demo]
//
// --data-dir  the persistent data folder (default: $CAMPZ_DATA_DIR, else $XDG_DATA_HOME/campz, else
//             ~/.local/share/campz)
// --server    the game API server's base address in place of the shipped settings' (for example
//             http://127.0.0.1:8710, the dev server's default); a bundle store the settings place on
//             the shipped server moves with it, and so do the arcade and publisher hosts
// --remote-assets-demo
//             runs the remote-asset examples against the bundle store instead of the boot
// --target    what the app runs as (default: $CAMPZ_TARGET, else android): the services make that
//             target's implementations, and the app reports its platform name
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/FrameworkBoot.h"
#include "app/GameBoot.h"
#include "app/RemoteAssetsDemo.h"
#include "battle/raid/RaidScene.h"
#include "battle/result/ResultScenes.h"
#include "battle/scenes/BattleScenes.h"
#include "camp/CampTemplates.h"
#include "framework/OrvaneLibSettings.h"
#include "framework_services/FrameworkServices.h"
#include "game_state/network/GameServerSettings.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/device/BuildTarget.h"
#include "platform/device/CommandLine.h"
#include "platform/storage/PersistentFolder.h"
#include "platform/text/Json.h"
#include "title_lobby/mail/MailPopupTemplates.h"
#include "title_lobby/tutorial/TutorialSceneLinks.h"
#include "world_map/WorldMapTemplates.h"
#include "world_map/arcade/ArcadeLobbyScene.h"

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

// The framework's boot and the game's.
platform::Task<void> GameStartAsync() {
    platform::Task<void> framework = FrameworkBoot::RunAsync(&Report);
    co_await framework;
    platform::Task<void> game = GameBoot::RunAsync(&Report);
    co_await game;
}

// The boot (or the demo), and a quit when it fails, so that the loop ends then too.
platform::Task<void> BootAsync(bool remoteAssetsDemo) {
    platform::Task<void> boot = remoteAssetsDemo ? RemoteAssetsDemo::RunAsync(&Report) : GameStartAsync();
    try {
        co_await boot;
    } catch (...) {
        platform::Engine::Current().application().Quit();
        throw;
    }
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
    BattleScenes::Register(engine);
    ResultScenes::Register(engine);
    TutorialSceneLinks::Register(engine);
    RaidScene::Register(engine);
    CampTemplates::Register(engine.templates());
    WorldMapTemplates::Register(engine.templates());
    ArcadeLobbyScene::Register(engine.sceneRegistry(), engine.templates());
    MailPopupTemplates::Register(engine.templates());

    const platform::Task<void> boot = BootAsync(remoteAssetsDemo);
    engine.Run();
    if (!boot.IsCompleted()) {
        // Something quit the app before the boot was through.
        return 0;
    }
    try {
        boot.Result();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "campz: the start failed: %s\n", failure.what());
        return 1;
    }
    return 0;
}
