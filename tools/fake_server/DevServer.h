#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tools/fake_server/DevServerState.h"
#include "tools/fake_server/FakeAccountBook.h"
#include "tools/fake_server/FakeArcadeRoutes.h"
#include "tools/fake_server/FakeMailBox.h"
#include "tools/fake_server/FakeRouteTable.h"
#include "tools/fake_server/FakeUserDataRoute.h"
#include "tools/fake_server/LoopbackServer.h"

namespace campz::fake {

// The standalone stand-in of the game API server for running the game on one machine: the tests'
// routes (accounts, the clock, the save, game events, mail, the arcade, the gift box, the publisher's
// service and best records) on the loopback address, with the rules a test's server leaves out:
//   - bearer tokens are random;
//   - every route but the sign-in, the clock and the publisher's two answers 401 without a token it
//     issued; the publisher's take the configured service key;
//   - a body over 1 MiB is turned away (413);
//   - each account keeps its own save, and with a state file the accounts, their saves and tokens are
//     written to it after every change, so a restart keeps them (the arcade's counts and records and the gift
//     box too).
// With a bundle folder it is also the remote bundle store, which asks no token.
// The mail box is one fixture for everyone and starts afresh with each run.
class DevServer {
public:
    static constexpr int kDefaultPort = 8710;
    static constexpr std::size_t kMaxBodyBytes = 1024 * 1024;

    struct Options {
        // 0: any free port.
        int port = kDefaultPort;
        // Empty: nothing is kept between runs.
        std::filesystem::path statePath;
        // Told one line per request (method, path and status; never a header or a body).
        std::function<void(const std::string&)> log;
        // The remote bundle store's folder, served read-only under kBundleStorePrefix to anyone; empty:
        // no store.
        std::filesystem::path bundlesPath;
        // The service key the publisher's routes take.
        std::string publisherKey = std::string(kStandInServiceKey);
    };
    static constexpr std::string_view kBundleStorePrefix = "/bundle-store";

    explicit DevServer(Options options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    bool listening() const { return server_->listening(); }
    int port() const { return server_->port(); }
    std::string baseUrl() const { return server_->baseUrl(); }
    // False when the state file was there but did not read (it was moved aside).
    bool stateLoaded() const { return stateLoaded_; }
    const FakeAccountBook& accounts() const { return *book_; }

    void Stop() { server_->Stop(); }

    // A new random token: 32 hexadecimal digits from the system's entropy.
    static std::string NewToken();

private:
    FakeReply Serve(const FakeRequest& request);

    Options options_;
    std::shared_ptr<FakeAccountBook> book_;
    std::shared_ptr<FakeMailBox> mailBox_;
    FakeUserDataRoute userData_;
    FakeRouteTable routes_;
    std::optional<DevServerState> state_;
    bool stateLoaded_ = true;
    // Last: it serves from the members above until it stops.
    std::unique_ptr<LoopbackServer> server_;
};

}  // namespace campz::fake
