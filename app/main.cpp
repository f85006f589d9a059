// campz: boots the framework on this machine's clock and quits.
//
//   campz [--data-dir DIR] [--server URL]
//
// --data-dir  the persistent data folder (default: $CAMPZ_DATA_DIR, else $XDG_DATA_HOME/campz, else
//             ~/.local/share/campz)
// --server    the game API server's base address in place of the shipped settings' (for example
//             http://127.0.0.1:8710, the dev server's default)
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/FrameworkBoot.h"
#include "framework/OrvaneLibSettings.h"
#include "framework_services/FrameworkServices.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/device/CommandLine.h"
#include "platform/text/Json.h"

namespace {

constexpr const char* kUsage = "usage: campz [--data-dir DIR] [--server URL]\n";

void Report(const std::string& line) {
    std::printf("[campz] %s\n", line.c_str());
    std::fflush(stdout);
}

// The shipped settings with the server's address replaced, put before the shipped asset; false when
// there is no readable asset to change.
bool OverrideServer(platform::Engine& engine, const std::string& server) {
    const std::string name(OrvaneLib::OrvaneLibSettings::kResourceName);
    const std::optional<std::string> shipped = engine.resources().LoadText(name);
    std::optional<platform::Json> settings = shipped ? platform::JsonParse(*shipped) : std::nullopt;
    if (!settings || !settings->is_object()) {
        return false;
    }
    (*settings)["OrvaneServerUrlLive"] = server;
    engine.resources().AddText(name + ".json", platform::JsonDump(*settings));
    return true;
}

// The boot, and a quit when it fails, so that the loop ends then too.
platform::Task<void> BootAsync() {
    platform::Task<void> boot = FrameworkBoot::RunAsync(&Report);
    try {
        co_await boot;
    } catch (...) {
        platform::Engine::Current().application().Quit();
        throw;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const platform::CommandLine arguments =
        platform::CommandLine::Parse(argc, argv, {"--data-dir", "--server"});
    if (arguments.helpAsked || arguments.error) {
        if (arguments.error) {
            std::fprintf(stderr, "campz: %s\n", arguments.error->c_str());
        }
        std::fputs(kUsage, arguments.error ? stderr : stdout);
        return arguments.error ? 2 : 0;
    }
    platform::EngineConfig config;
    config.dataDir = arguments.Value("--data-dir").value_or("");
    platform::Engine engine(std::move(config));
    Report("data folder " + engine.dataDir().string());
    const std::optional<std::string> server = arguments.Value("--server");
    if (server && !OverrideServer(engine, *server)) {
        std::fprintf(stderr, "campz: the settings asset is missing or unreadable; --server cannot apply\n");
        return 1;
    }
    OrvaneLib::InstallFrameworkServices();

    const platform::Task<void> boot = BootAsync();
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
