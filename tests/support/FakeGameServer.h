#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http/HttpRequest.h"
#include "platform/http/ScriptedHttpReply.h"
#include "tools/fake_server/FakeReply.h"
#include "tools/fake_server/FakeRequest.h"
#include "tools/fake_server/FakeRouteTable.h"
#include "tools/fake_server/LoopbackServer.h"

namespace campz::test {

// A stand-in of the game API server for one test: the loopback server at a free port, over a route table
// with no guard (see tools/fake_server). Each test adds the routes it needs; every request is recorded
// before it is answered, so a test can wait for one that is being held. Replies can be delayed, held
// until released, cut off or replaced by a closed connection (see FakeReply), and any route can be made
// to fail with a fault while the others keep answering. Stopping releases what is held, so the server
// always stops.
//
// The same routes also answer in the process, without a socket, as the responder of a scripted
// transport (ServeInProcess): for faults that only a transport can give, such as a time-out or a refused
// connection, while every other request is answered as over the socket.
class FakeGameServer {
public:
    FakeGameServer();
    ~FakeGameServer();
    FakeGameServer(const FakeGameServer&) = delete;
    FakeGameServer& operator=(const FakeGameServer&) = delete;

    bool listening() const { return server_->listening(); }
    int port() const { return server_->port(); }
    // "http://127.0.0.1:<port>"
    std::string baseUrl() const { return server_->baseUrl(); }
    // The base address followed by a path (and query).
    std::string Url(std::string_view pathAndQuery) const { return baseUrl() + std::string(pathAndQuery); }

    fake::FakeRouteTable& routes() { return routes_; }
    void On(std::string method, std::string path, fake::FakeRouteTable::Handler handler) {
        routes_.On(std::move(method), std::move(path), std::move(handler));
    }
    void Answer(std::string method, std::string path, fake::FakeReply reply) {
        routes_.Answer(std::move(method), std::move(path), std::move(reply));
    }
    // From now on every request to the method and path pattern gets the reply; the routes stay as they
    // are behind it.
    void Fault(std::string method, std::string path, fake::FakeReply reply) {
        routes_.Fault(std::move(method), std::move(path), std::move(reply));
    }

    // Records and answers a request as the socket would, on the calling thread: a closed connection or
    // a cut body become a lost connection, a held reply a hanging one (it never blocks the caller).
    platform::ScriptedHttpReply ServeInProcess(const platform::HttpRequest& request);

    std::vector<fake::FakeRequest> requests() const;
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
    fake::FakeReply Serve(const fake::FakeRequest& request);
    // The request's number, counting from 1.
    std::size_t Record(const fake::FakeRequest& request);
    // Waits out the reply's delay and hold; false when the server stops meanwhile.
    bool Wait(const fake::FakeReply& reply, std::size_t number);

    fake::FakeRouteTable routes_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<fake::FakeRequest> requests_;
    std::size_t held_ = 0;
    std::size_t releasedThrough_ = 0;  // requests up to this number are not held
    bool stopping_ = false;
    // Last: it serves from the members above until it stops.
    std::unique_ptr<fake::LoopbackServer> server_;
};

}  // namespace campz::test
