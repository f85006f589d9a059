/*
 * Serves requests from a route table, either over a loopback socket (Serve) or directly on the
 * caller's thread (ServeInProcess), and both ways record the request before dispatching it. One
 * mutex guards the recorded requests, the hold counters and the stop flag, and one condition
 * variable announces their changes to waiting handlers and tests. Handlers are dispatched without
 * that mutex, so they may call the methods that lock it.
 */
#include "tests/support/FakeGameServer.h"

#include <optional>

#include "platform/http/HttpUrl.h"

namespace campz::test {

FakeGameServer::FakeGameServer()
    : server_(std::make_unique<fake::LoopbackServer>(
          [this](const fake::FakeRequest& request) { return Serve(request); },
          fake::LoopbackServer::Options{})) {}

FakeGameServer::~FakeGameServer() {
    Stop();
}

void FakeGameServer::Stop() {
    {
        const std::lock_guard lock(mutex_);
        // Set before the server stops, so that handlers in a delay or hold wake and finish. It is
        // never cleared: later requests get a closed connection.
        stopping_ = true;
    }
    changed_.notify_all();
    server_->Stop();
}

fake::FakeReply FakeGameServer::Serve(const fake::FakeRequest& request) {
    const std::size_t number = Record(request);
    const fake::FakeReply reply = routes_.Dispatch(request);
    if (!Wait(reply, number)) {
        return fake::FakeReply::CloseConnection();
    }
    return reply;
}

std::size_t FakeGameServer::Record(const fake::FakeRequest& request) {
    std::size_t number = 0;
    {
        const std::lock_guard lock(mutex_);
        requests_.push_back(request);
        // Taken under the same lock as the append, so numbers are unique and follow the order of
        // requests_.
        number = requests_.size();
    }
    changed_.notify_all();
    return number;
}

bool FakeGameServer::Wait(const fake::FakeReply& reply, std::size_t number) {
    std::unique_lock lock(mutex_);
    if (reply.delay.count() > 0) {
        // Stopping cuts the delay short.
        changed_.wait_for(lock, reply.delay, [this] { return stopping_; });
    }
    if (reply.held && !stopping_) {
        ++held_;
        // After a release at 3 recorded requests, number 3 passes even if it gets here late, while
        // number 4 waits for the next release.
        changed_.wait(lock, [&] { return stopping_ || releasedThrough_ >= number; });
        --held_;
    }
    return !stopping_;
}

std::vector<fake::FakeRequest> FakeGameServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

std::size_t FakeGameServer::requestCount() const {
    const std::lock_guard lock(mutex_);
    return requests_.size();
}

bool FakeGameServer::WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex_);
    // The condition also wakes for releases and stops, so the count is checked again each time.
    return changed_.wait_for(lock, limit, [&] { return requests_.size() >= count; });
}

std::size_t FakeGameServer::heldCount() const {
    const std::lock_guard lock(mutex_);
    return held_;
}

void FakeGameServer::ReleaseHeld() {
    {
        const std::lock_guard lock(mutex_);
        releasedThrough_ = requests_.size();
    }
    changed_.notify_all();
}

platform::ScriptedHttpReply FakeGameServer::ServeInProcess(const platform::HttpRequest& request) {
    const std::optional<platform::HttpUrl> url = platform::HttpUrl::Parse(request.url);
    // An address that does not parse is still recorded and dispatched, as path "/" with no query.
    fake::FakeRequest fake;
    fake.method = std::string(platform::HttpMethodName(request.method));
    fake.path = url ? url->path : "/";
    fake.query = url ? url->query : "";
    fake.headers = request.headers;
    fake.body = request.body;
    Record(fake);
    const fake::FakeReply reply = routes_.Dispatch(fake);

    platform::ScriptedHttpReply answer = platform::ScriptedHttpReply::Status(reply.status, reply.body);
    answer.response.headers.Set("Content-Type", reply.contentType);
    for (const platform::HttpHeader& header : reply.headers) {
        answer.response.headers.Set(header.name, header.value);
    }
    if (reply.mode == fake::FakeReply::Mode::CloseConnection) {
        // Replaces the whole answer, dropping the status, headers and body set above.
        answer = platform::ScriptedHttpReply::Failure(platform::HttpOutcome::ConnectionLost);
    } else if (reply.mode == fake::FakeReply::Mode::CutBody) {
        answer.response.outcome = platform::HttpOutcome::ConnectionLost;
        // Half the body, rounded down: 9 bytes become 4.
        answer.response.body.resize(reply.body.size() / 2);
    }
    // Set last, so they also hold for an answer replaced above. The hold is only passed on as a
    // flag: heldCount and ReleaseHeld do not cover it.
    answer.hang = reply.held;
    answer.delay = reply.delay;
    return answer;
}

}  // namespace campz::test
