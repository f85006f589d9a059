#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "tools/fake_server/FakeReply.h"
#include "tools/fake_server/FakeRequest.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace campz::fake {

// Plain HTTP on 127.0.0.1 only, served from a thread of its own: every request of any method is handed
// to the handler as a FakeRequest, and the FakeReply it gives is written as its mode says (answered, cut
// off halfway through the body, or the connection closed with nothing written). The one piece of socket
// code under both the tests' fake server and the standalone dev server. Every connection is served by a
// worker of its own (up to kMaxWorkers) under short time-outs, so idle or slow clients, hundreds of them,
// cannot hold up a well-behaved one.
class LoopbackServer {
public:
    using Handler = std::function<FakeReply(const FakeRequest&)>;

    // How long a connection may wait before its request begins, and between two reads or writes.
    static constexpr std::chrono::seconds kIdleTimeout{1};
    static constexpr std::chrono::seconds kReadTimeout{2};
    // Connections served at once; beyond that they wait for a worker.
    static constexpr std::size_t kMaxWorkers = 512;

    struct Options {
        // 0: any free port.
        int port = 0;
        // A request whose body is longer gets 413 without reaching the handler; 0: no limit.
        std::size_t maxBodyBytes = 0;
    };

    // Listens at once; listening() says whether the port could be had. The handler runs on the server's
    // threads, several at a time.
    LoopbackServer(Handler handler, Options options);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    bool listening() const { return port_ > 0; }
    int port() const { return port_; }
    // "http://127.0.0.1:<port>"
    std::string baseUrl() const;

    // Stops serving and waits for the server's thread (also done by the destructor). A handler that is
    // blocked must be released first by its owner.
    void Stop();

private:
    void Serve(const httplib::Request& request, httplib::Response& response) const;

    Handler handler_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> loopEnded_ = false;
    int listenSocket_ = -1;
    int port_ = -1;
};

}  // namespace campz::fake
