/*
 * Tests what the logger queues and how a flush empties the queue: requests carry at most fifty
 * events, in queue order, and a batch that fails goes back into the queue. The base fixture covers
 * queueing alone. The layer above it starts the network and account managers with a bearer token,
 * and two fixtures on top supply the far end, one a loopback server and the other a scripted
 * transport. A test starts a flush as a task, pumps engine frames, and then reads the requests
 * that arrived and the events left behind.
 */
#include "game_state/events/ServerEventLogger.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/Managers.h"
#include "framework/account/AccountManager.h"
#include "framework/network/NetworkManager.h"
#include "platform/http/ScriptedHttpTransport.h"
#include "platform/http/WebRequestService.h"
#include "platform/text/Json.h"
#include "tests/game_state/GameStateFixture.h"
#include "tests/support/FakeGameServer.h"
#include "tools/fake_server/FakeAccountBook.h"
#include "tools/fake_server/FakeAccountRoutes.h"

namespace {

using campz::fake::FakeReply;
using campz::fake::FakeRequest;
using Entry = ServerEventLogger::EventEntry;

constexpr const char* kToken = "token-1";

class EventQueue : public campz::test::GameStateFixture {
protected:
    // Several tests compare the whole queue or its exact length, so they count on this shared
    // instance holding no events when they begin.
    ServerEventLogger& logger() { return *ServerEventLogger::Instance(); }
};

TEST_F(EventQueue, EventsAreQueuedWithTheirDetailTexts) {
    // A missing detail is queued as an empty text, while a detail that is already JSON text goes
    // in unchanged.
    ServerEventLogger::Log("arcade_started", "arcade", std::nullopt);
    ServerEventLogger::Log("facility_upgrade", "farm", R"({"level":3})");
    // The delta of a gain carries a plus sign, so 10 to 15 gives "+5". Only a gain counts as
    // "earn"; an unchanged amount gives a bare "0" and counts as "spend".
    logger().LogCurrencyChange("cap", 10, 15);
    logger().LogCurrencyChange("cap", 15, 10);
    logger().LogCurrencyChange("cap", 7, 7);
    // The first pair's value becomes the category, hence "armor". In the detail a repeated key
    // keeps its first place but takes its last value, so "item" still comes before "cost" and
    // reads "bomb".
    logger().LogEvent("shop", {{"item", "armor"}, {"cost", "5"}, {"item", "bomb"}});
    // Without pairs the detail is an empty text, not "{}".
    logger().LogEvent("empty", {});

    EXPECT_EQ(logger().QueuedEvents(),
              (std::vector<Entry>{
                  {"arcade_started", "arcade", ""},
                  {"facility_upgrade", "farm", R"({"level":3})"},
                  {"CURRENCY_CHANGE", "cap", R"({"before":"10","after":"15","delta":"+5","source":"earn"})"},
                  {"CURRENCY_CHANGE", "cap", R"({"before":"15","after":"10","delta":"-5","source":"spend"})"},
                  {"CURRENCY_CHANGE", "cap", R"({"before":"7","after":"7","delta":"0","source":"spend"})"},
                  {"shop", "armor", R"({"item":"bomb","cost":"5"})"},
                  {"empty", "", ""},
              }));
}

// The logger on the real network and account managers, signed in with kToken.
class EventLog : public EventQueue {
protected:
    // Returns void because ASSERT_TRUE can only be used in a function that does. The logger
    // depends on the entries set in Managers here: once the network entry is reset, a flush sends
    // nothing.
    void StartManagers(const std::string& baseUrl) {
        OrvaneLib::NetworkManager& network = *OrvaneLib::NetworkManager::Instance();
        ASSERT_TRUE(network.InitAsync(baseUrl).Result());
        OrvaneLib::Managers::Instance()->_network.Set(network);
        OrvaneLib::AccountManager& accounts = *OrvaneLib::AccountManager::Instance();
        OrvaneLib::Managers::Instance()->_account.Set(accounts);
        accounts.UpdateCredentials(std::nullopt, kToken, std::nullopt);
    }

    // The from argument lets a test carry on the numbering: Queue(70) and then Queue(3, 70) give
    // c0 to c72 without a gap, so queue order can be checked as one run.
    void Queue(int count, int from = 0) {
        for (int i = from; i < from + count; ++i) {
            logger().QueueEvent("E", "c" + std::to_string(i), R"({"n":)" + std::to_string(i) + "}");
        }
    }
    // Has to build the same texts as Queue, since whole entries are compared.
    static Entry Queued(int i) {
        return {"E", "c" + std::to_string(i), R"({"n":)" + std::to_string(i) + "}"};
    }
};

// Against the loopback stand-in of the game API server, which knows kToken.
class EventLogOnServer : public EventLog {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.listening());
        campz::fake::FakeAccountBook::Account account;
        account.uid = "uid-1";
        account.accountKey = "uid-1";
        account.token = kToken;
        book->Add(account);
        campz::fake::AddGameEventsRoute(server.routes(), book);
        StartManagers(server.baseUrl());
    }

    // The categories of the events a request carried, in order.
    static std::vector<std::string> CategoriesOf(const FakeRequest& request) {
        std::vector<std::string> categories;
        const std::optional<platform::Json> body = platform::JsonParse(request.body);
        // A body that does not parse, or has no events, gives an empty list, so the test fails on
        // the comparison with the expected categories.
        if (body && body->contains("events")) {
            for (const platform::Json& event : (*body)["events"]) {
                categories.push_back(event.value("category", ""));
            }
        }
        return categories;
    }
    static std::vector<std::string> Categories(int from, int count) {
        std::vector<std::string> categories;
        for (int i = from; i < from + count; ++i) {
            categories.push_back("c" + std::to_string(i));
        }
        return categories;
    }

    // The server answers over a real socket, so the wait goes by real time and not by a fixed
    // number of frames. Completion says nothing about success: a flush that ended on a failed
    // batch completes too.
    void Finish(const platform::Task<void>& flush) {
        RunUntilRealTime([&] { return flush.IsCompleted(); });
    }

    campz::test::FakeGameServer server;
    std::shared_ptr<campz::fake::FakeAccountBook> book = std::make_shared<campz::fake::FakeAccountBook>();
};

TEST_F(EventLogOnServer, ALongQueueLeavesInBatchesOfFiftyInQueueOrderWithTheExactBodyAndHeaders) {
    Queue(120);
    Finish(logger().FlushAllAsync());

    const std::vector<FakeRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(CategoriesOf(requests[0]), Categories(0, 50));
    EXPECT_EQ(CategoriesOf(requests[1]), Categories(50, 50));
    EXPECT_EQ(CategoriesOf(requests[2]), Categories(100, 20));
    // The detail is JSON text inside a JSON string, so its quotes arrive escaped. Event 100 reads
    // {"event_type":"E","category":"c100","detail":"{\"n\":100}"}.
    std::string body = R"({"events":[)";
    for (int i = 100; i < 120; ++i) {
        // The std::string around the literal is what makes the plus signs join texts; two plain
        // character pointers cannot be added.
        body += (i > 100 ? "," : "") + std::string(R"({"event_type":"E","category":"c)") + std::to_string(i) +
                R"(","detail":"{\"n\":)" + std::to_string(i) + R"(}"})";
    }
    body += "]}";
    EXPECT_EQ(requests[2].body, body);
    EXPECT_EQ(requests[2].method, "POST");
    EXPECT_EQ(requests[2].path, "/api/game-events");
    EXPECT_EQ(requests[2].headers.Find("Content-Type"), "application/json");
    EXPECT_EQ(requests[2].headers.Find("Authorization"), std::string("Bearer ") + kToken);
    EXPECT_EQ(logger().QueuedCount(), 0u);
}

TEST_F(EventLogOnServer, AnEventQueuedDuringARequestGoesWithTheNextPassOfTheSameFlush) {
    // A held reply keeps the request open for as long as the test needs to queue something behind
    // it.
    server.Answer("POST", "/api/game-events", FakeReply::Hang(200, "{}"));
    Queue(60);
    const platform::Task<void> flush = logger().FlushAllAsync();
    RunUntilRealTime([&] { return server.heldCount() == 1; });
    // Fifty events are under way and c50 to c59 still wait, so c60 makes the next batch eleven
    // long.
    Queue(1, 60);
    server.ReleaseHeld();
    // The second request is held as well and needs its own release. The request count tells it
    // from the first one, which would also give a held count of 1.
    RunUntilRealTime([&] { return server.requestCount() == 2 && server.heldCount() == 1; });
    server.ReleaseHeld();
    Finish(flush);

    const std::vector<FakeRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(CategoriesOf(requests[1]), Categories(50, 11));
}

TEST_F(EventLogOnServer, AFailedBatchGoesBackToTheHeadAheadOfNewEventsAndTheFlushEnds) {
    server.Answer("POST", "/api/game-events", FakeReply::Hang(500, "{}"));
    Queue(70);
    const platform::Task<void> flush = logger().FlushAllAsync();
    RunUntilRealTime([&] { return server.heldCount() == 1; });
    // 70 - 50 = 20: a batch leaves the queue when its request goes out, not when the reply
    // arrives.
    EXPECT_EQ(logger().QueuedCount(), 20u);
    Queue(3, 70);
    server.ReleaseHeld();
    Finish(flush);

    EXPECT_EQ(server.requestCount(), 1u);
    std::vector<Entry> expected;
    // The order is c0 to c49 from the failed batch, c50 to c69 that never left, then c70 to c72
    // queued during the request.
    for (int i = 0; i < 73; ++i) {
        expected.push_back(Queued(i));
    }
    EXPECT_EQ(logger().QueuedEvents(), expected);
}

TEST_F(EventLogOnServer, NothingIsSentWithoutATokenOrAServerAddressAndTheQueueStays) {
    Queue(3);
    const auto expectNothingSent = [&](const char* why) {
        SCOPED_TRACE(why);
        // With nothing to send to or sign with, the task is complete on return, before a single
        // frame. The three frames after it would show a request that started late.
        const platform::Task<void> flush = logger().FlushAllAsync();
        EXPECT_TRUE(flush.IsCompleted());
        engine().RunFrames(3);
        EXPECT_EQ(server.requestCount(), 0u);
        EXPECT_EQ(logger().QueuedCount(), 3u);
    };

    OrvaneLib::Managers::Account()->UpdateCredentials(std::nullopt, "", std::nullopt);
    expectNothingSent("no bearer token");
    // The token comes back first, so that the empty address is the only thing missing in the next
    // case.
    OrvaneLib::Managers::Account()->UpdateCredentials(std::nullopt, kToken, std::nullopt);
    ASSERT_TRUE(OrvaneLib::NetworkManager::Instance()->InitAsync("").Result());
    expectNothingSent("an empty server address");
    OrvaneLib::Managers::Instance()->_network.reset();
    expectNothingSent("no network manager");
}

TEST_F(EventLogOnServer, TwoFlushLoopsAtOnceNeverSendAnEventTwice) {
    Queue(120);
    const platform::Task<void> first = logger().FlushAllAsync();
    // The second loop starts before the first is waited for. They cannot pick the same events
    // because each takes its batch off the queue before the reply comes.
    const platform::Task<void> second = logger().FlushAllAsync();
    Finish(first);
    Finish(second);

    // The requests of two loops may arrive in either order, which a multiset ignores, yet it still
    // counts repeats; a plain set would hide an event sent twice.
    std::multiset<std::string> sent;
    for (const FakeRequest& request : server.requests()) {
        const std::vector<std::string> batch = CategoriesOf(request);
        EXPECT_LE(batch.size(), 50u);
        sent.insert(batch.begin(), batch.end());
    }
    const std::vector<std::string> all = Categories(0, 120);
    EXPECT_EQ(sent, std::multiset<std::string>(all.begin(), all.end()));
    EXPECT_EQ(logger().QueuedCount(), 0u);
}

// The request's own time-out, on a scripted transport whose clock is the engine's real time.
class EventLogTimeOut : public EventLog {
protected:
    void SetUp() override {
        engine().System<platform::WebRequestService>().UseTransport(transport);
        StartManagers("https://game.test");
    }
    // The lambda reads the engine's clock at each call, so advancing that clock in a test moves
    // the transport's time-out too. The division drops any part of a millisecond.
    std::shared_ptr<platform::ScriptedHttpTransport> transport =
        std::make_shared<platform::ScriptedHttpTransport>(
            [this] { return std::chrono::milliseconds(engine().RealNanoseconds() / 1'000'000); });
};

TEST_F(EventLogTimeOut, AHangingRequestFailsTheBatchAfterTenSecondsOfRealTime) {
    transport->On(platform::HttpMethod::Post, "/api/game-events", platform::ScriptedHttpReply::Hang());
    Queue(5);
    const platform::Task<void> flush = logger().FlushAllAsync();
    engine().Step();
    ASSERT_EQ(transport->sentCount(), 1u);
    EXPECT_EQ(transport->sent()[0].request.timeout, std::chrono::milliseconds(10'000));
    EXPECT_EQ(transport->sent()[0].request.url, "https://game.test/api/game-events");

    // At 9.9 s the request is still open, and its five events are in flight, so the queue is
    // empty.
    clock().Advance(9'900'000'000);
    engine().Step();
    EXPECT_FALSE(flush.IsCompleted());
    EXPECT_EQ(logger().QueuedCount(), 0u);

    // Now 10.1 s have passed, over the limit of 10 s. The batch returns to the queue and the flush
    // ends without sending it again.
    clock().Advance(200'000'000);
    engine().Step();
    EXPECT_TRUE(flush.IsCompleted());
    EXPECT_EQ(logger().QueuedCount(), 5u);
    EXPECT_EQ(transport->sentCount(), 1u);
}

}  // namespace
