/*
 * Sends ArcadeApi's four GET requests to a server double and checks what went out and how each
 * call ended. Requests start through ArcadeCaller, which writes the answer and then raises a flag
 * that the tests wait on. One fixture talks to a listening loopback server in real time; the other
 * swaps in a scripted transport, so that time-outs pass on the engine's clock and hosts with
 * made-up names can be used. In both, routes and transport are set up before Begin builds the
 * ArcadeApi from the settings.
 */
#include "world_map/arcade/ArcadeApi.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/http/ScriptedHttpTransport.h"
#include "platform/http/WebRequestService.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/time/TimeZone.h"
#include "tests/game_state/network/MgrNetworkFixture.h"
#include "tests/support/FakeGameServer.h"
#include "tests/world_map/arcade/ArcadeCaller.h"
#include "tools/fake_server/FakeAccountBook.h"
#include "tools/fake_server/FakeArcadeRoutes.h"
#include "world_map/arcade/ArcadeReply.h"

namespace {

using campz::fake::FakeReply;
using campz::fake::FakeRequest;
using campz::test::ArcadeCaller;
using Outcome = ArcadeAnswer::Outcome;
using platform::CancellationToken;

// The four requests, by name.
enum class Request { Init, Rank, WorldRank, BestRecords };
// Tests index the recorded requests by this order: 0 to 2 go to the game API and 3 goes to the
// publisher, so a reordering breaks their checks.
constexpr Request kAll[] = {Request::Init, Request::Rank, Request::WorldRank, Request::BestRecords};

// The arcade requests of a screen, with the settings pointing both hosts at one address.
class ArcadeApiFixture : public campz::test::MgrNetworkFixture {
protected:
    // The ArcadeApi is built after the network has started and the engine has stepped, so it takes
    // the settings as they stand then; a test that needs other settings must put them in place
    // before FromSettings.
    void Begin(const std::string& host) {
        StartNetwork(host);
        engine().Step();
        api = std::make_unique<ArcadeApi>(ArcadeApi::FromSettings());
        caller = platform::GameObject::Create("Screen").AddComponent<ArcadeCaller>();
    }
    // The lambda is called inside caller->Start, before that returns, so its captures need to last
    // only for that call. The weapon is ignored by Init and Rank, which take none.
    void Start(Request request, int32_t weapon = 2) {
        const ArcadeApi& arcade = *api;
        caller->Start([&arcade, request, weapon](CancellationToken token, ArcadeAnswer* answer) {
            switch (request) {
                case Request::Init:
                    return arcade.GetInit(std::move(token), answer);
                case Request::Rank:
                    return arcade.GetRank(std::move(token), answer);
                case Request::WorldRank:
                    return arcade.GetWorldRank(weapon, std::move(token), answer);
                // Leaving the switch here gives the lambda a return on every path. An enumerator
                // added without its own case would go out as a best records request.
                case Request::BestRecords:
                    break;
            }
            return arcade.GetBestRecords(weapon, std::move(token), answer);
        });
    }
    // Minutes are counted east of UTC and may be negative; the requests carry the same offset in
    // seconds, so 9 * 60 is sent as 32400.
    void Zone(int32_t minutes) {
        clock().SetLocalZone(
            std::make_unique<platform::FixedTimeZone>(platform::TimeSpan::FromMinutes(minutes)));
    }

    std::unique_ptr<ArcadeApi> api;
    platform::Ref<ArcadeCaller> caller;
};

// Against the loopback stand-in of both hosts, whose book knows the fixture's token.
class ArcadeApiServer : public ArcadeApiFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.listening());
        campz::fake::FakeAccountBook::Account account;
        account.uid = "uid-1";
        account.token = kToken;
        book->Add(account);
        // The routes get a constant time instead of the real clock, so results do not depend on
        // when the test runs.
        campz::fake::AddArcadeRoutes(server.routes(), book, [] { return std::int64_t{1'767'225'600}; });
        campz::fake::AddPublisherArcadeRoute(server.routes(), book, kServiceKey);
        Begin(server.baseUrl());
    }
    // ArcadeCaller::Start lowers the done flag before it sends, so the wait cannot end on the flag
    // of an earlier call. The answer is returned as a copy, which the next call leaves alone.
    ArcadeAnswer Call(Request request, int32_t weapon = 2) {
        Start(request, weapon);
        RunUntilRealTime([this] { return caller->done; });
        return caller->answer;
    }

    campz::test::FakeGameServer server;
    std::shared_ptr<campz::fake::FakeAccountBook> book = std::make_shared<campz::fake::FakeAccountBook>();
};

// Six requests are made: the four in kAll order, then two more for best records. The recorded list
// therefore holds the game API at 0 to 2 and the publisher at 3 to 5.
TEST_F(ArcadeApiServer, EachRequestGoesWithItsPathQueryAndHeadersAndTheTokenOnlyToTheGameApi) {
    // The capture starts before the first call so that the log check at the end covers the lines
    // of all six requests.
    platform::LogCapture log;
    Zone(9 * 60);
    for (const Request request : kAll) {
        const ArcadeAnswer answer = Call(request);
        EXPECT_EQ(answer.outcome, Outcome::Answered);
        EXPECT_EQ(answer.statusCode, 200);
    }
    // The zone is changed between calls on the same ArcadeApi, which shows that the offset is
    // worked out for each request. -300 minutes gives -18000 seconds, and 330 minutes gives 19800,
    // so half hours are kept.
    Zone(-5 * 60);
    Call(Request::BestRecords, 0);
    Zone(5 * 60 + 30);
    Call(Request::BestRecords, 3);

    const std::vector<FakeRequest> requests = server.requests();
    // This has to stop the test on a mismatch, because the checks below index up to requests[5].
    ASSERT_EQ(requests.size(), 6u);
    const std::string bearer = std::string("Bearer ") + kToken;
    const std::string paths[] = {"/api/arcade/init", "/api/arcade/rank", "/api/arcade/world_rank"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(requests[i].method, "GET");
        EXPECT_EQ(requests[i].path, paths[i]);
        EXPECT_EQ(requests[i].headers.Find("Authorization"), bearer) << paths[i];
        EXPECT_TRUE(requests[i].body.empty());
    }
    EXPECT_EQ(requests[0].query, "");
    EXPECT_EQ(requests[2].query, "weapon=2");
    const std::string key = std::string("key=") + kServiceKey + "&uuid=" + network().UUID;
    // Weapon 0 must appear as weapon=0 and not be dropped as if it were unset.
    const std::string queries[] = {"&weapon=2&offset=32400&page=1", "&weapon=0&offset=-18000&page=1",
                                   "&weapon=3&offset=19800&page=1"};
    for (std::size_t i = 0; i < 3; ++i) {
        const FakeRequest& best = requests[3 + i];
        EXPECT_EQ(best.method, "GET");
        EXPECT_EQ(best.path, "/velkrast/v1/arcade/world_rank");
        EXPECT_EQ(best.query, key + queries[i]);
        EXPECT_FALSE(best.headers.Find("Authorization").has_value());
    }
    // Neither the token, the key nor an address went to the log.
    for (const platform::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find(kToken), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(kServiceKey), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("127.0.0.1"), std::string::npos) << line.text;
    }
}

TEST_F(ArcadeApiServer, TheDeviceIdIsEscapedInTheQuery) {
    // The space, ampersand and equals sign become %20, %26 and %3D. Unescaped, the ampersand would
    // end the uuid value at "A B" and start a parameter named C.
    network().UUID = "A B&C=D";
    Call(Request::BestRecords);
    ASSERT_EQ(server.requestCount(), 1u);
    // Matching from &uuid= through &weapon= pins the whole value, with nothing before or after it.
    EXPECT_NE(server.requests()[0].query.find("&uuid=A%20B%26C%3DD&weapon="), std::string::npos);
}

// Two separate cases are covered: first an account manager that is signed out, then no account
// manager at all. The best records still go out because they carry the service key instead of the
// account's token.
TEST_F(ArcadeApiServer, WithoutAnAccountManagerOrATokenNothingReachesTheGameApiButTheBestRecordsGo) {
    SignOut();
    for (const Request request : {Request::Init, Request::Rank, Request::WorldRank}) {
        EXPECT_EQ(Call(request).outcome, Outcome::NotSent);
    }
    OrvaneLib::Managers::Instance()->_account.reset();
    for (const Request request : {Request::Init, Request::Rank, Request::WorldRank}) {
        EXPECT_EQ(Call(request).outcome, Outcome::NotSent);
    }
    // NotSent is what the client reports; the server's own count confirms that none of the six
    // calls arrived.
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(Call(Request::BestRecords).outcome, Outcome::Answered);
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].path, "/velkrast/v1/arcade/world_rank");
}

// The outcome depends on the party. A publisher reply counts as Answered even with status 403, and
// its body is handed on, while a 403 from the game API is Failed. A broken connection is Failed
// for both.
TEST_F(ArcadeApiServer, ThePublishersErrorBodiesAreReadWhileTheGameApisErrorsFail) {
    server.Fault("GET", "/velkrast/v1/arcade/world_rank",
                 FakeReply::Json(403, R"({"total":[],"player":null})"));
    const ArcadeAnswer forbidden = Call(Request::BestRecords);
    EXPECT_EQ(forbidden.outcome, Outcome::Answered);
    EXPECT_EQ(forbidden.statusCode, 403);
    int players = 0;
    // A null player still reaches the second callback once, so one call is counted even though
    // nobody is ranked.
    EXPECT_TRUE(ReadRanking(
                    forbidden.body, [](const RankItemInfo&) {}, [&](const auto&) { ++players; })
                    .complete());
    EXPECT_EQ(players, 1);
    server.Fault("GET", "/velkrast/v1/arcade/world_rank", FakeReply::CloseConnection());
    EXPECT_EQ(Call(Request::BestRecords).outcome, Outcome::Failed);

    // The 500 carries a body that looks successful, so the status must decide. The cut body has
    // status 200, so a good status is not enough when the body does not arrive whole.
    for (const FakeReply& reply :
         {FakeReply::Json(500, R"({"status":"ok"})"), FakeReply::Json(403, "{}"),
          FakeReply::CloseConnection(), FakeReply::CutBody(200, R"({"status":"ok"})")}) {
        server.Fault("GET", "/api/arcade/*", reply);
        for (const Request request : {Request::Init, Request::Rank}) {
            EXPECT_EQ(Call(request).outcome, Outcome::Failed) << reply.status << " " << reply.body;
        }
    }
}

TEST_F(ArcadeApiServer, DestroyingTheScreenCancelsItsRequest) {
    server.Fault("GET", "/api/arcade/init", FakeReply::Hang());
    Start(Request::Init);
    // Waiting until the server holds the request makes sure that the destruction hits a request
    // already under way, not one still to be sent.
    RunUntilRealTime([this] { return server.heldCount() == 1; });
    platform::Object::Destroy(caller->gameObject());
    engine().RunFrames(2);
    // The server is still holding its reply here, so the pending count can only have dropped
    // through the cancellation.
    EXPECT_EQ(engine().System<platform::WebRequestService>().pendingCount(), 0u);
    server.ReleaseHeld();
}

// The same requests on a scripted transport whose clock is the engine's, answered by the stand-in in
// the process.
class ArcadeApiTimed : public ArcadeApiFixture {
protected:
    // Begin is left to each test, because the tests differ in their host. The book gets no account
    // here, so these tests look at what is sent and how a call ends rather than at accepted
    // answers.
    void SetUp() override {
        engine().System<platform::WebRequestService>().UseTransport(transport);
        campz::fake::AddArcadeRoutes(server.routes(), book, [] { return std::int64_t{1'767'225'600}; });
        campz::fake::AddPublisherArcadeRoute(server.routes(), book, kServiceKey);
        transport->Otherwise(
            [this](const platform::HttpRequest& request) { return server.ServeInProcess(request); });
    }

    campz::test::FakeGameServer server;
    std::shared_ptr<campz::fake::FakeAccountBook> book = std::make_shared<campz::fake::FakeAccountBook>();
    // The engine's nanoseconds are cut to milliseconds, so Advance(29'900'000'000) moves the
    // transport by 29,900 ms without any real waiting.
    std::shared_ptr<platform::ScriptedHttpTransport> transport =
        std::make_shared<platform::ScriptedHttpTransport>(
            [this] { return std::chrono::milliseconds(engine().RealNanoseconds() / 1'000'000); });
};

TEST_F(ArcadeApiTimed, AHeldReplyEndsAtTheThirtySecondTimeOutAsFailedForBothParties) {
    Begin("http://127.0.0.1:9");
    server.Fault("GET", "/api/arcade/rank", FakeReply::Hang());
    server.Fault("GET", "/velkrast/v1/arcade/world_rank", FakeReply::Hang());
    for (const Request request : {Request::Rank, Request::BestRecords}) {
        Start(request);
        // The step lets the request go out before the clock moves, so that the time-out counts
        // from here.
        engine().Step();
        ASSERT_EQ(transport->sent().back().request.timeout, std::chrono::milliseconds(30'000));
        // 29.9 seconds stays under the limit of 30, and the further 0.2 makes 30.1, just past it.
        // The pair pins the limit from both sides.
        clock().Advance(29'900'000'000);
        engine().Step();
        EXPECT_FALSE(caller->done);
        clock().Advance(200'000'000);
        engine().RunFrames(3);
        EXPECT_TRUE(caller->done);
        EXPECT_EQ(caller->answer.outcome, Outcome::Failed);
    }
}

TEST_F(ArcadeApiTimed, AnHttpHostOffLoopbackIsRefusedBeforeAnythingIsSent) {
    Begin("http://arcade.test");
    for (const Request request : kAll) {
        Start(request);
        engine().RunFrames(2);
        EXPECT_TRUE(caller->done);
        EXPECT_EQ(caller->answer.outcome, Outcome::NotSent);
    }
    EXPECT_EQ(transport->sentCount(), 0u);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(ArcadeApiTimed, AnHttpsHostIsSentToAndTheTokenStaysOffThePublishersHost) {
    // Begin is not used because it would point both hosts at one address; here they must differ to
    // show which request goes where. The settings text is added before the step and before
    // FromSettings reads it.
    StartNetwork("https://arcade.test");
    engine().resources().AddText(
        "GameServerSettings.json",
        std::string(
            R"({"arcadeHost":"https://arcade.test","publisherHost":"https://publisher.test","serviceKey":")") +
            kServiceKey + R"("})");
    engine().Step();
    api = std::make_unique<ArcadeApi>(ArcadeApi::FromSettings());
    caller = platform::GameObject::Create("Screen").AddComponent<ArcadeCaller>();
    for (const Request request : kAll) {
        Start(request);
        engine().RunFrames(2);
    }
    const std::vector<platform::ScriptedHttpTransport::Sent> sent = transport->sent();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].request.url, "https://arcade.test/api/arcade/init");
    EXPECT_EQ(sent[2].request.url, "https://arcade.test/api/arcade/world_rank?weapon=2");
    // rfind with position 0 can match only at the start, so a result of 0 means that the URL
    // begins with this text; the key and the rest of the query are left out of the check.
    EXPECT_EQ(sent[3].request.url.rfind("https://publisher.test/velkrast/v1/arcade/world_rank?key=", 0), 0u);
    EXPECT_FALSE(sent[3].request.headers.Find("Authorization").has_value());
}

}  // namespace
