/*
 * Tests the service that sends HTTP requests and hands back each response as a task. Most tests
 * put a scripted transport under it, so a request stays pending until an engine step polls the
 * transport and completes the task. Time-outs run on the engine's real time, which the tests
 * advance by hand. The last test keeps the default transport and talks to a fake server over a
 * real connection.
 */
#include "platform/http/WebRequestService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/http/ScriptedHttpTransport.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakeGameServer.h"

namespace {

using namespace std::chrono_literals;
using platform::HttpMethod;
using platform::HttpOutcome;
using platform::HttpRequest;
using platform::HttpResponse;
using platform::ScriptedHttpReply;
using platform::Task;

HttpRequest Post(std::string url) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.headers.Add("Content-Type", "application/json");
    request.headers.Add("X-Trace", "7");
    request.body = R"({"a":1})";
    // The time-out test relies on this limit and advances the clock up to it in two parts.
    request.timeout = 10s;
    return request;
}

// The service on a scripted transport whose clock is the engine's real time.
class WebRequests : public campz::test::EngineFixture {
protected:
    // Has to happen before a test sends anything, so that requests reach the scripted transport
    // rather than the default one. The fixture keeps its share of the transport to script and
    // inspect it.
    void SetUp() override { service().UseTransport(transport); }

    platform::WebRequestService& service() { return engine().System<platform::WebRequestService>(); }
    std::chrono::milliseconds RealTime() {
        // Nanoseconds to whole milliseconds; the division drops the remainder, so a limit is not
        // reached early.
        return std::chrono::milliseconds(engine().RealNanoseconds() / 1'000'000);
    }

    std::shared_ptr<platform::ScriptedHttpTransport> transport =
        std::make_shared<platform::ScriptedHttpTransport>([this] { return RealTime(); });
};

TEST_F(WebRequests, TheRequestGoesAsGivenAndItsResponseArrivesWithTheFramesPoll) {
    transport->On(HttpMethod::Post, "/api/x", ScriptedHttpReply::Status(201, "made"));
    Task<HttpResponse> reply = service().Send(Post("https://api.test/api/x"));
    EXPECT_FALSE(reply.IsCompleted());

    // One step is enough: the frame polls the transport, which completes the task.
    engine().Step();
    ASSERT_TRUE(reply.IsCompleted());
    EXPECT_EQ(reply.Result().statusCode, 201);
    EXPECT_EQ(reply.Result().body, "made");
    ASSERT_EQ(transport->sentCount(), 1u);
    const HttpRequest sent = transport->sent()[0].request;
    EXPECT_EQ(sent.url, "https://api.test/api/x");
    // Comparing with a freshly built request shows that the service adds, drops and reorders no
    // header.
    EXPECT_EQ(sent.headers, Post("").headers);
    EXPECT_EQ(sent.body, R"({"a":1})");
    EXPECT_EQ(sent.timeout, 10s);
    EXPECT_EQ(service().pendingCount(), 0u);
}

// Awaits one reply, then sends the next from its continuation: that runs after the poll, not inside it.
Task<std::vector<int>> TwoInARow() {
    const Task<HttpResponse> sendingFirst =
        platform::WebRequestService::Current().Send(Post("https://api.test/one"));
    // The coroutine is suspended here until a frame's poll brings the first reply, so the second
    // request cannot be sent before that and needs a later poll of its own.
    const HttpResponse first = co_await sendingFirst;
    const Task<HttpResponse> sendingSecond =
        platform::WebRequestService::Current().Send(Post("https://api.test/two"));
    const HttpResponse second = co_await sendingSecond;
    co_return std::vector<int>{first.statusCode, second.statusCode};
}

TEST_F(WebRequests, ACodeResumedByAResponseMaySendAgain) {
    transport->On(HttpMethod::Post, "/one", ScriptedHttpReply::Status(200));
    transport->On(HttpMethod::Post, "/two", ScriptedHttpReply::Status(500));
    Task<std::vector<int>> both = TwoInARow();
    RunUntil([&] { return both.IsCompleted(); }, 5);
    EXPECT_EQ(both.Result(), (std::vector<int>{200, 500}));
}

TEST_F(WebRequests, ATimeOutEndsTheTaskWithItsOutcomeOnceTheRealTimeHasPassed) {
    transport->Next(ScriptedHttpReply::Hang());
    Task<HttpResponse> reply = service().Send(Post("https://api.test/slow"));
    // 9.9 s is short of the 10 s limit, so the step must leave the task open. The 0.1 s added
    // below brings it to the limit.
    clock().Advance(9'900'000'000);
    engine().Step();
    EXPECT_FALSE(reply.IsCompleted());

    clock().Advance(100'000'000);
    engine().Step();
    ASSERT_TRUE(reply.IsCompleted());
    EXPECT_EQ(reply.Result().outcome, HttpOutcome::TimedOut);
}

TEST_F(WebRequests, CancellingStopsTheTransferAndAnAlreadyCancelledTokenSendsNothing) {
    transport->Next(ScriptedHttpReply::Hang());
    platform::CancellationSource owner;
    Task<HttpResponse> reply = service().Send(Post("https://api.test/slow"), owner.Token());
    engine().Step();
    owner.Cancel();
    // No step runs between the cancel and this check: Cancel itself completes the task, and Result
    // then throws instead of returning a response.
    ASSERT_TRUE(reply.IsCompleted());
    EXPECT_THROW(reply.Result(), platform::OperationCanceledException);
    EXPECT_EQ(transport->cancelled().size(), 1u);

    Task<HttpResponse> never = service().Send(Post("https://api.test/never"), owner.Token());
    EXPECT_THROW(never.Result(), platform::OperationCanceledException);
    // The count is still that of the hanging request. The second one had a cancelled token from
    // the start, so it never reached the transport.
    EXPECT_EQ(transport->sentCount(), 1u);
    EXPECT_EQ(service().pendingCount(), 0u);
}

// The fake server is a member, so it outlives the engine and the transport's connections.
class WebRequestsOverCurl : public campz::test::EngineFixture {
protected:
    campz::test::FakeGameServer server;
};

TEST_F(WebRequestsOverCurl, TheDefaultTransportTalksToARealServer) {
    server.Answer("POST", "/api/game-events", campz::fake::FakeReply::Json(202, R"({"ok":true})"));
    Task<HttpResponse> reply =
        engine().System<platform::WebRequestService>().Send(Post(server.Url("/api/game-events")));
    // A real transfer takes wall-clock time, so the test waits for the reply instead of counting
    // frames.
    RunUntilRealTime([&] { return reply.IsCompleted(); });

    EXPECT_EQ(reply.Result().statusCode, 202);
    EXPECT_EQ(reply.Result().body, R"({"ok":true})");
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].headers.Find("X-Trace"), "7");
    EXPECT_EQ(server.requests()[0].body, R"({"a":1})");
}

}  // namespace
