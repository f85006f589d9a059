#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/support/FakeReply.h"
#include "tests/support/FakeRequest.h"
#include "tests/support/FakeRouteTable.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace campz::test {

// A stand-in of the game API server for one test: plain HTTP on 127.0.0.1 at a free port, served from
// its own thread. Each test adds the routes it needs; every request is recorded before it is
// answered, so a test can wait for one that is being held. Replies can be delayed, held until
// released, cut off or replaced by a closed connection (see FakeReply). Stopping releases what is
// held, so the server always stops.
class FakeGameServer {
public:
    FakeGameServer();
    ~FakeGameServer();
    FakeGameServer(const FakeGameServer&) = delete;
    FakeGameServer& operator=(const FakeGameServer&) = delete;

    bool listening() const { return port_ > 0; }
    int port() const { return port_; }
    // "http://127.0.0.1:<port>"
    std::string baseUrl() const;
    // The base address followed by a path (and query).
    std::string Url(std::string_view pathAndQuery) const { return baseUrl() + std::string(pathAndQuery); }

    FakeRouteTable& routes() { return routes_; }
    void On(std::string method, std::string path, FakeRouteTable::Handler handler) {
        routes_.On(std::move(method), std::move(path), std::move(handler));
    }
    void Answer(std::string method, std::string path, FakeReply reply) {
        routes_.Answer(std::move(method), std::move(path), std::move(reply));
    }

    std::vector<FakeRequest> requests() const;
    std::size_t requestCount() const;
    // Waits until at least `count` requests have arrived; false when they have not within the limit.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(5)) const;

    // Requests held now.
    std::size_t heldCount() const;
    // Answers every held request that has arrived by now (also one whose handler has not begun to
    // hold yet); requests that arrive later are held again.
    void ReleaseHeld();

    // Stops serving (also done by the destructor); held requests are released first.
    void Stop();

private:
    void Serve(const httplib::Request& request, httplib::Response& response);
    // The request's number, counting from 1.
    std::size_t Record(const FakeRequest& request);
    // Waits out the reply's delay and hold; false when the server stops meanwhile.
    bool Wait(const FakeReply& reply, std::size_t number);

    FakeRouteTable routes_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = -1;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<FakeRequest> requests_;
    std::size_t held_ = 0;
    std::size_t releasedThrough_ = 0;  // requests up to this number are not held
    bool stopping_ = false;
};

}  // namespace campz::test
