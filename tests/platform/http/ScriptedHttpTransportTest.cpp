/*
 * Tests the scripted HTTP transport, which answers requests from replies laid down by the test
 * instead of a network. Start picks a reply and queues the completion, Poll runs the completions
 * that are due, and Send answers on the spot. Delays and time-outs are measured on the fixture's
 * clock, so a test sets now and then polls to see the effect. The tests also cover what is
 * recorded as sent, how cancelling and releasing work, and which URLs are turned away.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/http/ScriptedHttpTransport.h"

namespace {

using namespace std::chrono_literals;
using platform::HttpMethod;
using platform::HttpOutcome;
using platform::HttpRequest;
using platform::HttpResponse;
using platform::ScriptedHttpReply;
using platform::ScriptedHttpTransport;

constexpr const char* kBase = "https://api.test";

HttpRequest Request(HttpMethod method, const std::string& pathAndQuery, std::string body = "") {
    HttpRequest request;
    request.method = method;
    request.url = kBase + pathAndQuery;
    request.body = std::move(body);
    return request;
}

// A transport on a clock the test moves by hand.
class ScriptedHttpTransportTest : public ::testing::Test {
protected:
    // Declared before the transport, so it is initialised before the clock function that reads it.
    // The function captures the fixture and sees each new value at once.
    std::chrono::milliseconds now{0};
    platform::ScriptedHttpTransport transport{[this] { return now; }};
    std::vector<std::optional<HttpResponse>> replies;

    // Starts a request whose reply lands in replies[index].
    std::size_t Start(HttpRequest request) {
        // The slot starts empty, so a request without an answer reads as nullopt. The completion
        // keeps the index, not a reference, because a later Start may grow the vector and move its
        // elements.
        replies.emplace_back();
        const std::size_t index = replies.size() - 1;
        transport.Start(std::move(request),
                        [this, index](HttpResponse response) { replies[index] = response; });
        return index;
    }
};

TEST_F(ScriptedHttpTransportTest, RepliesComeFromNextThenOnceThenTheRouteThenOtherwise) {
    transport.On(HttpMethod::Get, "/api/users", ScriptedHttpReply::Status(200, R"({"Code":"0"})"));
    transport.Once(HttpMethod::Get, "/api/users", ScriptedHttpReply::Status(500));
    transport.Once(HttpMethod::Get, "/api/users", ScriptedHttpReply::Status(401));
    transport.Next(ScriptedHttpReply::Status(201));

    // The five GETs use up the script in order of precedence: Next gives 201, the two Once replies
    // give 500 and 401 in the order added, and the route gives 200 for the last two. The query
    // string does not keep the route from matching.
    for (int i = 0; i < 5; ++i) {
        Start(Request(HttpMethod::Get, "/api/users?platform=guest"));
    }
    Start(Request(HttpMethod::Post, "/api/users"));  // another method: another route
    // Set after the POST has started but before the poll. The POST still ends as 404, the answer
    // when nothing matches, so the fallback does not reach back to requests already started.
    transport.Otherwise(ScriptedHttpReply::Refused());
    Start(Request(HttpMethod::Get, "/api/timestamp"));
    transport.Poll();

    std::vector<int> statuses;
    for (const auto& reply : replies) {
        ASSERT_TRUE(reply);
        statuses.push_back(reply->statusCode);
    }
    EXPECT_EQ(statuses, (std::vector<int>{201, 500, 401, 200, 200, 404, 0}));
    EXPECT_EQ(replies[3]->body, R"({"Code":"0"})");
    EXPECT_EQ(replies[3]->headers.Find("content-type"), "application/json");
    EXPECT_EQ(replies[6]->outcome, HttpOutcome::ConnectionFailed);
}

TEST_F(ScriptedHttpTransportTest, AResponderAnswersWhatTheScriptLeavesOpenAndHangsLikeAScriptedReply) {
    transport.On(HttpMethod::Get, "/api/timestamp", ScriptedHttpReply::Refused());
    std::vector<std::string> asked;
    // The responder is asked about the POST and the PUT but not about the GET, whose route already
    // has an answer.
    transport.Otherwise([&asked](const HttpRequest& request) {
        asked.push_back(request.url + " " + request.body);
        ScriptedHttpReply reply = ScriptedHttpReply::Status(200, "served");
        // The PUT gets a reply that hangs, so its 200 is not delivered and its own 5 s limit ends
        // it.
        reply.hang = request.method == HttpMethod::Put;
        return reply;
    });
    Start(Request(HttpMethod::Get, "/api/timestamp"));
    Start(Request(HttpMethod::Post, "/api/users", "body"));
    HttpRequest slow = Request(HttpMethod::Put, "/api/users");
    slow.timeout = 5s;
    Start(slow);
    transport.Poll();

    EXPECT_EQ(replies[0]->outcome, HttpOutcome::ConnectionFailed);
    EXPECT_EQ(replies[1]->body, "served");
    EXPECT_FALSE(replies[2].has_value());
    // The second entry ends in a space because the PUT has an empty body.
    EXPECT_EQ(asked,
              (std::vector<std::string>{"https://api.test/api/users body", "https://api.test/api/users "}));
    now = 5s;
    transport.Poll();
    EXPECT_EQ(replies[2]->outcome, HttpOutcome::TimedOut);

    // An empty responder takes the fallback away, and an unmatched request gets 404 again.
    transport.Otherwise(ScriptedHttpTransport::Responder{});
    Start(Request(HttpMethod::Post, "/api/users"));
    transport.Poll();
    EXPECT_EQ(replies[3]->statusCode, 404);
}

TEST_F(ScriptedHttpTransportTest, RecordsEveryRequestAsSent) {
    HttpRequest post = Request(HttpMethod::Post, "/api/user-data?x=1", R"({"a":1})");
    post.headers.Add("Content-Type", "application/json");
    post.headers.Add("Authorization", "Bearer t0k3n");
    post.timeout = 1000s;
    Start(post);
    Start(Request(HttpMethod::Delete, "/api/users"));
    const HttpRequest blocking = Request(HttpMethod::Post, "/api/user-data", "null");
    // The blocking call lands in the same record as the started requests, marked by its flag.
    transport.Send(blocking);

    const auto sent = transport.sent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].request.url, "https://api.test/api/user-data?x=1");
    EXPECT_EQ(sent[0].request.headers, post.headers);
    EXPECT_EQ(sent[0].request.body, R"({"a":1})");
    EXPECT_EQ(sent[0].request.timeout, 1000s);
    EXPECT_FALSE(sent[0].blocking);
    EXPECT_EQ(sent[1].request.method, HttpMethod::Delete);
    EXPECT_TRUE(sent[2].blocking);
    // The request with ?x=1 and the blocking one both count, since the lookup goes by method and
    // path without the query.
    EXPECT_EQ(transport.SentTo(HttpMethod::Post, "/api/user-data").size(), 2u);
    EXPECT_TRUE(transport.SentTo(HttpMethod::Get, "/api/user-data").empty());
}

TEST_F(ScriptedHttpTransportTest, CompletionsRunOnlyInPollAndAFollowUpWaitsForTheNextPoll) {
    transport.On(HttpMethod::Get, "/a", ScriptedHttpReply::Status(200));
    std::vector<std::string> order;
    transport.Start(Request(HttpMethod::Get, "/a"), [&](HttpResponse) {
        order.push_back("first");
        transport.Start(Request(HttpMethod::Get, "/a"), [&](HttpResponse) { order.push_back("follow-up"); });
        // Plain http to a host that is not loopback is refused, yet its completion still waits for
        // a poll instead of running inside Start.
        transport.Start({HttpMethod::Get, "http://example.com/a", {}, "", 0ms},
                        [&](HttpResponse) { order.push_back("refused"); });
    });
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(transport.inFlight(), 1u);
    transport.Poll();
    EXPECT_EQ(order, std::vector<std::string>{"first"});
    transport.Poll();
    // Both were started inside the first poll and run in the second. The refused one comes first
    // although it was started last.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "refused", "follow-up"}));
    EXPECT_EQ(transport.inFlight(), 0u);
}

TEST_F(ScriptedHttpTransportTest, DelaysCountPollsAndClockTime) {
    // AfterPolls(2) lets two polls go by and delivers in the third.
    transport.On(HttpMethod::Get, "/polls", ScriptedHttpReply::Status(200).AfterPolls(2));
    transport.On(HttpMethod::Get, "/time", ScriptedHttpReply::Status(200).After(100ms));
    const auto byPolls = Start(Request(HttpMethod::Get, "/polls"));
    const auto byTime = Start(Request(HttpMethod::Get, "/time"));

    transport.Poll();
    transport.Poll();
    EXPECT_FALSE(replies[byPolls]);
    transport.Poll();
    EXPECT_TRUE(replies[byPolls]);

    now = 99ms;
    transport.Poll();
    EXPECT_FALSE(replies[byTime]);
    // The delay is inclusive: at 99 ms the reply is still held back, and at exactly 100 ms it is
    // due.
    now = 100ms;
    transport.Poll();
    ASSERT_TRUE(replies[byTime]);
    EXPECT_EQ(replies[byTime]->outcome, HttpOutcome::Completed);
}

TEST_F(ScriptedHttpTransportTest, AHangEndsWhenReleasedOrWhenItsTimeOutPasses) {
    transport.On(HttpMethod::Get, "/hang", ScriptedHttpReply::Hang());
    transport.On(HttpMethod::Get, "/slow", ScriptedHttpReply::Status(200).After(5s));
    // Three cases run side by side: a hang with a 1000 ms limit, a hang left at the default
    // timeout, and a reply due after 5 s that its 1000 ms limit cuts off first.
    HttpRequest timed = Request(HttpMethod::Get, "/hang");
    timed.timeout = 1000ms;
    const auto timedOut = Start(timed);
    const auto released = Start(Request(HttpMethod::Get, "/hang"));
    HttpRequest slow = Request(HttpMethod::Get, "/slow");
    slow.timeout = 1000ms;
    const auto tooSlow = Start(slow);

    now = 999ms;
    transport.Poll();
    // The delayed reply is not counted as hanging, because it has an answer on its way.
    EXPECT_EQ(transport.hanging().size(), 2u);
    now = 1000ms;
    transport.Poll();
    ASSERT_TRUE(replies[timedOut]);
    EXPECT_EQ(replies[timedOut]->outcome, HttpOutcome::TimedOut);
    EXPECT_EQ(replies[timedOut]->statusCode, 0);
    ASSERT_TRUE(replies[tooSlow]);
    EXPECT_EQ(replies[tooSlow]->outcome, HttpOutcome::TimedOut);

    // An hour on the clock does not end the hang without a limit of its own; it stays open until
    // released.
    now = 1h;
    transport.Poll();
    EXPECT_FALSE(replies[released]);
    // The return value is the number of requests released, here the one that has not timed out. It
    // receives the reply passed in.
    EXPECT_EQ(transport.ReleaseAll(ScriptedHttpReply::WithoutHeaders(200, "late")), 1u);
    transport.Poll();
    ASSERT_TRUE(replies[released]);
    EXPECT_EQ(replies[released]->body, "late");
    // A response may lack headers without being a network error, so the two checks are
    // independent.
    EXPECT_FALSE(replies[released]->hasHeaders());
    EXPECT_FALSE(replies[released]->networkError());
}

TEST_F(ScriptedHttpTransportTest, ACancelledRequestNeverCompletes) {
    transport.On(HttpMethod::Get, "/hang", ScriptedHttpReply::Hang());
    transport.On(HttpMethod::Get, "/ok", ScriptedHttpReply::Status(200));
    bool called = false;
    const auto hanging =
        transport.Start(Request(HttpMethod::Get, "/hang"), [&](HttpResponse) { called = true; });
    const auto ready = transport.Start(Request(HttpMethod::Get, "/ok"), [&](HttpResponse) { called = true; });
    // A transfer in flight reports empty progress, while one that is no longer known reports
    // nullopt, as checked after the cancel.
    EXPECT_EQ(transport.DownloadProgress(hanging), platform::HttpDownloadProgress{});
    EXPECT_TRUE(transport.Cancel(hanging));
    // This reply was ready for the next poll, but a cancel before that poll still wins. Cancelling
    // again returns false and adds no second entry to the cancelled list.
    EXPECT_TRUE(transport.Cancel(ready));
    EXPECT_FALSE(transport.Cancel(ready));
    transport.Poll();
    EXPECT_FALSE(called);
    EXPECT_EQ(transport.cancelled(), (std::vector<platform::HttpTransferId>{hanging, ready}));
    EXPECT_EQ(transport.DownloadProgress(hanging), std::nullopt);
    EXPECT_EQ(transport.inFlight(), 0u);
}

TEST_F(ScriptedHttpTransportTest, RefusesWhatTheRealTransportWouldAndRecordsNothingOfIt) {
    Start({HttpMethod::Get, "http://example.com/api/users", {}, "", 0ms});
    Start({HttpMethod::Get, "nonsense", {}, "", 0ms});
    Start({HttpMethod::Get, "http://127.0.0.1:1/api/users", {}, "", 0ms});
    transport.Poll();
    EXPECT_EQ(replies[0]->outcome, HttpOutcome::InsecureUrl);
    EXPECT_EQ(replies[1]->outcome, HttpOutcome::InvalidRequest);
    // Nothing is scripted for this path, yet the outcome is Completed: a 404 is an answer from a
    // server, not a failed transfer.
    EXPECT_EQ(replies[2]->outcome, HttpOutcome::Completed);
    EXPECT_EQ(transport.Send({HttpMethod::Post, "http://example.com/x", {}, "", 10ms}).outcome,
              HttpOutcome::InsecureUrl);
    // Only the loopback one went out.
    ASSERT_EQ(transport.sentCount(), 1u);
    EXPECT_EQ(transport.sent()[0].request.url, "http://127.0.0.1:1/api/users");
}

TEST_F(ScriptedHttpTransportTest, BlockingSendAnswersAtOnceAndAHangIsATimeOut) {
    transport.Once(HttpMethod::Post, "/sync", ScriptedHttpReply::Status(204));
    transport.Once(HttpMethod::Post, "/sync", ScriptedHttpReply::Hang());
    HttpRequest request = Request(HttpMethod::Post, "/sync", "null");
    request.timeout = 3000ms;
    EXPECT_EQ(transport.Send(request).statusCode, 204);
    std::optional<HttpResponse> fromThread;
    // The blocking call also works off the test's thread. A hang returns as TimedOut without the
    // clock being moved, so the join does not wait for the 3000 ms, and it must come before
    // fromThread is read.
    std::thread([&] { fromThread = transport.Send(request); }).join();
    ASSERT_TRUE(fromThread);
    EXPECT_EQ(fromThread->outcome, HttpOutcome::TimedOut);
    EXPECT_EQ(transport.sentCount(), 2u);
}

TEST_F(ScriptedHttpTransportTest, AThrowingCompletionIsLoggedAndTheOthersStillRun) {
    // Must exist before the poll, as the error is logged while the completions run.
    platform::LogCapture log;
    transport.Start(Request(HttpMethod::Get, "/a"), [](HttpResponse) { throw std::runtime_error("boom"); });
    // Started after the throwing request, so its reply shows that the same poll went on past the
    // exception.
    const auto second = Start(Request(HttpMethod::Get, "/b"));
    transport.Poll();
    EXPECT_TRUE(replies[second]);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "boom"));
}

}  // namespace
