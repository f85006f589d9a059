// campz_devserver: the game API server's stand-in on 127.0.0.1, for running the game on one machine.
//
//   campz_devserver [--port N] [--state FILE] [--bundles DIR] [--publisher-key KEY]
//
// --port     the port to listen on (default 8710; 0 takes any free port, named in the "listening" line)
// --state    the JSON file that keeps the accounts and saves between runs (default: nothing is kept)
// --bundles  a folder served read-only as the remote bundle store, under /bundle-store (default: none)
// --publisher-key  the service key (32 hexadecimal digits) the publisher's best records take (default:
//            the stand-in key the app ships with)
//
// It serves until it is interrupted (SIGINT or SIGTERM) and then stops cleanly.
#include <pthread.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/CommandLine.h"
#include "platform/text/NumberText.h"
#include "tools/fake_server/DevServer.h"

namespace {

constexpr const char* kUsage =
    "usage: campz_devserver [--port N] [--state FILE] [--bundles DIR] [--publisher-key KEY]\n";

std::optional<int> ParsePort(std::string_view text) {
    const std::optional<std::int32_t> port = platform::NumberText::ParseInt32(text);
    if (!port || *port < 0 || *port > 65535) {
        return std::nullopt;
    }
    return *port;
}

void Print(const std::string& line) {
    std::printf("[devserver] %s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const platform::CommandLine arguments =
        platform::CommandLine::Parse(argc, argv, {"--port", "--state", "--bundles", "--publisher-key"});
    const std::optional<int> port =
        ParsePort(arguments.Value("--port").value_or(std::to_string(campz::fake::DevServer::kDefaultPort)));
    const std::string publisherKey =
        arguments.Value("--publisher-key").value_or(std::string(campz::fake::kStandInServiceKey));
    const bool keyOk = campz::fake::IsServiceKeyText(publisherKey);
    if (arguments.helpAsked || arguments.error || !port || !keyOk) {
        const bool wrong = arguments.error || !port || !keyOk;
        if (wrong) {
            const char* why =
                !port ? "--port takes 0 to 65535" : "--publisher-key takes 32 hexadecimal digits";
            std::fprintf(stderr, "campz_devserver: %s\n", arguments.error.value_or(why).c_str());
        }
        std::fputs(kUsage, wrong ? stderr : stdout);
        return wrong ? 2 : 0;
    }
    const std::filesystem::path statePath = arguments.Value("--state").value_or("");
    const std::filesystem::path bundlesPath = arguments.Value("--bundles").value_or("");
    // The signals are taken by sigwait below, before any server thread exists to receive them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    campz::fake::DevServer server({*port, statePath, &Print, bundlesPath, publisherKey});
    if (!server.listening()) {
        std::fprintf(stderr, "campz_devserver: cannot listen on 127.0.0.1:%d\n", *port);
        return 1;
    }
    if (!server.stateLoaded()) {
        Print("the state file did not read; it was moved to " +
              campz::fake::DevServerState::AsidePathFor(statePath).string() + " and the server starts empty");
    }
    Print("listening on " + server.baseUrl() + ", " + std::to_string(server.accounts().accounts().size()) +
          " account(s)" +
          (statePath.empty() ? ", nothing kept between runs" : ", state in " + statePath.string()) +
          (bundlesPath.empty() ? ""
                               : ", bundles from " + bundlesPath.string() + " under " +
                                     std::string(campz::fake::DevServer::kBundleStorePrefix)));
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Stop();
    Print("stopped");
    return 0;
}
