/*
 * Runs the curl transport against a fake server over real sockets and compares both ends: what the
 * server got and what the caller was told. A started request moves on only while the test polls,
 * so most tests use a helper that polls until the reply is there; Send is the blocking way to the
 * same outcomes. The outcome tells a reply of whatever status from a time-out, a lost or failed
 * connection, a reply that is too large and a request refused before it connects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/http/CurlHttpTransport.h"
#include "tests/support/FakeGameServer.h"

namespace {

using namespace std::chrono_literals;
using campz::fake::FakeReply;
using campz::fake::FakeRequest;
using campz::test::FakeGameServer;
using platform::HttpMethod;
using platform::HttpOutcome;
using platform::HttpRequest;
using platform::HttpResponse;

// Waited out in full by the tests whose reply never comes, so it is kept short.
constexpr auto kShortTimeOut = 150ms;

// The fake server outlives the transport, so no connection of the transport is left open when the
// server stops.
class CurlHttpTransportTest : public ::testing::Test {
protected:
    // An assertion that fails here keeps the test body from running without a server.
    void SetUp() override { ASSERT_TRUE(server.listening()); }

    // The ten seconds only bound a request that got stuck; the time-out tests put a shorter time
    // in their place.
    HttpRequest Request(HttpMethod method, const std::string& pathAndQuery, std::string body = "") const {
        HttpRequest request;
        request.method = method;
        request.url = server.Url(pathAndQuery);
        request.body = std::move(body);
        request.timeout = 10s;
        return request;
    }

    // Polls, frame by frame, until the condition holds; a real socket needs real time, so each frame
    // gives it a millisecond. False when it does not hold within the limit.
    bool PollUntil(const std::function<bool()>& done, platform::HttpTransport* on = nullptr) {
        // The steady clock does not jump when the system time is changed. The condition is tested
        // before the limit, so one that already holds returns true without a single poll.
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            (on ? *on : transport).Poll();
            // Adds up over the whole test and is not reset between calls.
            ++frames;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // Starts the request and polls until it completes.
    HttpResponse Exchange(HttpRequest request, platform::HttpTransport* on = nullptr) {
        // Stays empty until the callback has run, which tells an unfinished request from one that
        // ended with a default response.
        std::optional<HttpResponse> reply;
        (on ? *on : transport).Start(std::move(request), [&reply](HttpResponse response) {
            reply = std::move(response);
        });
        EXPECT_TRUE(PollUntil([&] { return reply.has_value(); }, on));
        // The expectation above records a failure but goes on, so a default response stands in
        // when none came.
        return reply.value_or(HttpResponse());
    }

    // Members are destroyed in reverse order, so the server has to be declared before the
    // transport to outlive it.
    FakeGameServer server;
    platform::CurlHttpTransport transport;
    int frames = 0;
};

struct MethodCase {
    HttpMethod method;
    std::string name;
    std::string pathAndQuery;
    std::string body;
};

TEST_F(CurlHttpTransportTest, MethodsHeadersAndBodiesArriveAsSent) {
    // The cases cover an escaped and an empty query value, a body outside ASCII, an empty POST
    // body and a JSON escape. In the raw string that escape is six plain characters, not a zero
    // byte.
    const MethodCase cases[] = {
        {HttpMethod::Get, "GET", "/api/has-gamedata?account_key=k%2B1&x=", ""},
        {HttpMethod::Post, "POST", "/api/authenticate", R"({"Platform":"guest","Key":"한글"})"},
        {HttpMethod::Post, "POST", "/api/game-events", ""},
        {HttpMethod::Put, "PUT", "/api/user-data", R"({"Data":"\u0000x"})"},
        {HttpMethod::Delete, "DELETE", "/api/users", ""},
    };
    for (const MethodCase& c : cases) {
        // Without a '?' find gives npos, and substr then takes the whole text as the path.
        const std::string path = c.pathAndQuery.substr(0, c.pathAndQuery.find('?'));
        server.On(c.name, path, [](const FakeRequest& request) {
            return FakeReply::Json(200, "echo:" + request.body).Header("X-Reply", "yes");
        });
        HttpRequest request = Request(c.method, c.pathAndQuery, c.body);
        request.headers.Add("Content-Type", "application/json");
        request.headers.Add("Accept", "application/json");
        request.headers.Add("Authorization", "Bearer abc.def");
        // The server counts across the whole loop, so each case is checked by the difference of
        // one.
        const std::size_t before = server.requestCount();

        const HttpResponse reply = Exchange(request);

        EXPECT_EQ(reply.outcome, HttpOutcome::Completed) << c.name << ": " << reply.error;
        EXPECT_EQ(reply.statusCode, 200) << c.name;
        EXPECT_EQ(reply.body, "echo:" + c.body) << c.name;
        EXPECT_EQ(reply.headers.Find("x-reply"), "yes") << c.name;
        ASSERT_EQ(server.requestCount(), before + 1) << c.name;
        const FakeRequest got = server.requests().back();
        EXPECT_EQ(got.method, c.name);
        EXPECT_EQ(got.path, path);
        // The size is compared first because substr throws when it starts beyond the end:
        // "/api/users" has 10 characters and no query, and the start would be 11.
        EXPECT_EQ(got.query,
                  c.pathAndQuery.size() > path.size() ? c.pathAndQuery.substr(path.size() + 1) : "");
        EXPECT_EQ(got.body, c.body) << c.name;
        EXPECT_EQ(got.headers.Find("Content-Type"), "application/json") << c.name;
        EXPECT_EQ(got.headers.Find("Accept"), "application/json") << c.name;
        EXPECT_EQ(got.headers.Find("Authorization"), "Bearer abc.def") << c.name;
        // libcurl can add this header to a request with a body by itself and then waits for an
        // interim reply before it sends the body.
        EXPECT_FALSE(got.headers.Has("Expect")) << c.name;
        // POST and PUT state a length even for an empty body, so the second POST sends "0". GET
        // and DELETE send none.
        const bool sendsLength = c.method == HttpMethod::Post || c.method == HttpMethod::Put;
        EXPECT_EQ(got.headers.Find("Content-Length"),
                  sendsLength ? std::optional(std::to_string(c.body.size())) : std::nullopt)
            << c.name;
    }
    // The first request is the GET case. Its "%2B" went out unchanged and becomes '+' only when
    // decoded here.
    EXPECT_EQ(server.requests()[0].QueryValue("account_key"), "k+1");
}

TEST_F(CurlHttpTransportTest, OnlyTheGivenHeadersAndWhatTheProtocolNeedsAreSent) {
    server.Answer("POST", "/bare", FakeReply::Status(204));
    const HttpResponse reply = Exchange(Request(HttpMethod::Post, "/bare", "x"));
    EXPECT_EQ(reply.statusCode, 204);
    ASSERT_EQ(server.requestCount(), 1u);
    const FakeRequest got = server.requests()[0];
    std::vector<std::string> names;
    for (const auto& header : got.headers) {
        names.push_back(header.name);
    }
    // Sorted so that the check does not depend on the order in which the headers were sent.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Accept", "Content-Length", "Host"}));
    EXPECT_EQ(got.headers.Find("Accept"), "*/*");
}

TEST_F(CurlHttpTransportTest, StatusCodesPassThroughAndRedirectsAreNotFollowed) {
    server.Answer("GET", "/elsewhere", FakeReply::Status(200));
    for (const int status : {200, 201, 204, 299, 301, 302, 400, 401, 403, 404, 500, 503}) {
        // Replaces the answer of the round before. Each status carries a Location, not only the
        // two redirects.
        server.Answer("GET", "/status",
                      FakeReply::Json(status, "").Header("Location", server.Url("/elsewhere")));
        const HttpResponse reply = Exchange(Request(HttpMethod::Get, "/status"));
        EXPECT_EQ(reply.outcome, HttpOutcome::Completed) << status;
        EXPECT_EQ(reply.statusCode, status);
        EXPECT_TRUE(reply.hasHeaders()) << status;
    }
    // A followed redirect would show up here as a request for the other path.
    for (const FakeRequest& request : server.requests()) {
        EXPECT_EQ(request.path, "/status");
    }
}

TEST_F(CurlHttpTransportTest, RepliesArriveByteForByteUpToTheTransportsLimit) {
    server.Answer("GET", "/garbage", FakeReply::Garbage());
    const HttpResponse garbage = Exchange(Request(HttpMethod::Get, "/garbage"));
    // The transport does not judge the content: a body that makes no sense is still a completed
    // exchange.
    EXPECT_EQ(garbage.outcome, HttpOutcome::Completed);
    EXPECT_EQ(garbage.body, FakeReply::Garbage().body);

    // The limit is 16 bytes and the body has 17, one too many. The status is known all the same,
    // as it comes before the body.
    platform::CurlHttpTransport small(16);
    server.Answer("GET", "/big", FakeReply::Json(200, std::string(17, 'x')));
    const HttpResponse big = Exchange(Request(HttpMethod::Get, "/big"), &small);
    EXPECT_EQ(big.outcome, HttpOutcome::ResponseTooLarge);
    EXPECT_EQ(big.statusCode, 200);
}

TEST_F(CurlHttpTransportTest, AHeldReplyComesWhenReleasedOrTheRequestTimesOut) {
    server.Answer("GET", "/hang", FakeReply::Hang(200, R"({"late":true})"));
    HttpRequest timed = Request(HttpMethod::Get, "/hang");
    timed.timeout = kShortTimeOut;
    const HttpResponse timedOut = Exchange(timed);
    EXPECT_EQ(timedOut.outcome, HttpOutcome::TimedOut);
    // A status of 0 means that no reply had begun when the time ran out.
    EXPECT_EQ(timedOut.statusCode, 0);
    EXPECT_FALSE(timedOut.hasHeaders());
    EXPECT_FALSE(timedOut.error.empty());

    std::optional<HttpResponse> released;
    transport.Start(Request(HttpMethod::Get, "/hang"), [&](HttpResponse response) { released = response; });
    // The timed-out request is the first of the two. The release waits for the second to arrive,
    // so that there is a held reply for it to let go.
    ASSERT_TRUE(PollUntil([&] { return server.requestCount() == 2; }));
    server.ReleaseHeld();
    ASSERT_TRUE(PollUntil([&] { return released.has_value(); }));
    EXPECT_EQ(released->statusCode, 200);
    EXPECT_EQ(released->body, R"({"late":true})");
    // The timed-out one is still held; stopping the server releases it.
}

TEST_F(CurlHttpTransportTest, ABrokenConnectionIsANetworkError) {
    server.Answer("GET", "/close", FakeReply::CloseConnection());
    server.Answer("GET", "/cut", FakeReply::CutBody(200, R"({"Code":"0","Result":{"a":1}})"));

    const HttpResponse closed = Exchange(Request(HttpMethod::Get, "/close"));
    EXPECT_EQ(closed.outcome, HttpOutcome::ConnectionLost) << closed.error;
    EXPECT_EQ(closed.statusCode, 0);
    EXPECT_FALSE(closed.hasHeaders());

    // The status and headers came, the body did not: a network error on a reply with headers.
    const HttpResponse cut = Exchange(Request(HttpMethod::Get, "/cut"));
    EXPECT_EQ(cut.outcome, HttpOutcome::ConnectionLost) << cut.error;
    EXPECT_EQ(cut.statusCode, 200);
    EXPECT_TRUE(cut.hasHeaders());
    // The status alone would look like success, so a caller has to ask for this as well.
    EXPECT_TRUE(cut.networkError());
}

TEST_F(CurlHttpTransportTest, AClosedPortIsAFailedConnection) {
    std::string url;
    {
        // Lives only for this block. The address it leaves behind names a port on which nobody
        // listens any more.
        FakeGameServer gone;
        url = gone.Url("/api/users");
    }
    HttpRequest request = Request(HttpMethod::Get, "/");
    request.url = url;
    const HttpResponse reply = Exchange(request);
    EXPECT_EQ(reply.outcome, HttpOutcome::ConnectionFailed) << reply.error;
    EXPECT_EQ(reply.statusCode, 0);
    // The blocking way has to report the same outcome as the polled one.
    EXPECT_EQ(transport.Send(request).outcome, HttpOutcome::ConnectionFailed);
}

TEST_F(CurlHttpTransportTest, PlainHttpToAnotherHostOrAnUnsafeHeaderIsRefusedWithoutAConnection) {
    // The first names the fake server's address as user info; the host it would go to is another.
    const std::string port = std::to_string(server.port());
    // What stands before the "@" is user info, so the first address looks local at its start but
    // leads elsewhere. Names under "invalid" are reserved and never resolve.
    for (const std::string& url : {"http://127.0.0.1:" + port + "@example.invalid/api/users",
                                   std::string("http://example.invalid/api/users")}) {
        HttpRequest request = Request(HttpMethod::Get, "/");
        request.url = url;
        std::optional<HttpResponse> reply;
        transport.Start(request, [&](HttpResponse response) { reply = std::move(response); });
        // A single poll is enough, since a refusal waits for no network; it still comes through
        // the callback.
        transport.Poll();
        ASSERT_TRUE(reply) << url;
        EXPECT_EQ(reply->outcome, HttpOutcome::InsecureUrl) << url;
        EXPECT_EQ(transport.Send(request).outcome, HttpOutcome::InsecureUrl) << url;
    }
    HttpRequest injected = Request(HttpMethod::Get, "/api/users");
    // The line break would end this header and begin another one, so the value must be refused,
    // not sent.
    injected.headers.Add("Authorization", "Bearer x\r\nX-Injected: 1");
    EXPECT_EQ(Exchange(injected).outcome, HttpOutcome::InvalidRequest);
    // Covers all three requests of this test: none of them reached the server.
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(CurlHttpTransportTest, PollingEachFrameCompletesRequestsOnThePollingThread) {
    server.Answer("GET", "/slow", FakeReply::Json(200, R"({"n":1})").Delayed(30ms));
    server.Answer("GET", "/fast", FakeReply::Json(200, R"({"n":2})"));
    const std::thread::id pollingThread = std::this_thread::get_id();
    std::vector<std::string> bodies;
    std::vector<platform::HttpTransferId> ids;
    for (const char* path : {"/slow", "/fast", "/slow"}) {
        // Each callback runs on the thread that polls, so it can fill the vector without a lock.
        ids.push_back(transport.Start(Request(HttpMethod::Get, path), [&](HttpResponse response) {
            EXPECT_EQ(std::this_thread::get_id(), pollingThread);
            bodies.push_back(response.body);
        }));
    }
    // Start only takes the requests in; they count as in flight before anything has been sent.
    EXPECT_EQ(transport.inFlight(), 3u);
    EXPECT_TRUE(transport.DownloadProgress(ids[0]).has_value());
    EXPECT_TRUE(bodies.empty());  // nothing moves but in Poll

    ASSERT_TRUE(PollUntil([&] { return bodies.size() == 3; }));
    // The order is not checked, only that both slow replies came beside the fast one.
    EXPECT_EQ(std::count(bodies.begin(), bodies.end(), R"({"n":1})"), 2);
    EXPECT_EQ(transport.inFlight(), 0u);
    // A finished transfer is forgotten, so its id gives nullopt where it gave a value while in
    // flight.
    EXPECT_EQ(transport.DownloadProgress(ids[0]), std::nullopt);
    EXPECT_GE(frames, 2);
}

TEST_F(CurlHttpTransportTest, ACancelledRequestNeverCompletes) {
    server.Answer("GET", "/hang", FakeReply::Hang());
    server.Answer("GET", "/ok", FakeReply::Status(204));
    bool cancelledRan = false;
    const auto id =
        transport.Start(Request(HttpMethod::Get, "/hang"), [&](HttpResponse) { cancelledRan = true; });
    // Waits until the server has the request, so that a transfer under way is cancelled and not
    // one that has yet to start.
    ASSERT_TRUE(PollUntil([&] { return server.requestCount() == 1; }));
    EXPECT_TRUE(transport.Cancel(id));
    // The id is gone after the first cancel, so a second one finds nothing and says so.
    EXPECT_FALSE(transport.Cancel(id));
    // Lets the held reply go, so a transfer that wrongly lived on would have something to deliver.
    server.ReleaseHeld();
    // A later request runs to its end, and the cancelled one stays silent meanwhile.
    EXPECT_EQ(Exchange(Request(HttpMethod::Get, "/ok")).statusCode, 204);
    EXPECT_FALSE(cancelledRan);
    EXPECT_EQ(transport.inFlight(), 0u);
}

TEST_F(CurlHttpTransportTest, BlockingSendReturnsTheReplyOrEndsAtItsTimeOut) {
    server.Answer("POST", "/sync", FakeReply::Status(200));
    server.Answer("POST", "/hang", FakeReply::Hang());
    // The quotes inside the raw string belong to the body, which is a JSON string and not bare
    // text.
    HttpRequest sync = Request(HttpMethod::Post, "/sync", R"("a text body")");
    sync.headers.Add("Content-Type", "application/json; charset=utf-8");
    const HttpResponse done = transport.Send(sync);
    EXPECT_EQ(done.outcome, HttpOutcome::Completed) << done.error;
    EXPECT_EQ(done.statusCode, 200);
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].body, R"("a text body")");
    EXPECT_EQ(server.requests()[0].headers.Find("Content-Type"), "application/json; charset=utf-8");

    HttpRequest hang = Request(HttpMethod::Post, "/hang", "null");
    hang.timeout = kShortTimeOut;
    const auto start = std::chrono::steady_clock::now();
    const HttpResponse timedOut = transport.Send(hang);
    EXPECT_EQ(timedOut.outcome, HttpOutcome::TimedOut);
    // Only a lower bound: a busy machine may take longer, but ending sooner would mean the
    // time-out was not what ended it.
    EXPECT_GE(std::chrono::steady_clock::now() - start, kShortTimeOut);
    // The timed-out request counts too, so it had reached the server and was waiting for its
    // reply.
    EXPECT_EQ(server.requestCount(), 2u);
}

}  // namespace
