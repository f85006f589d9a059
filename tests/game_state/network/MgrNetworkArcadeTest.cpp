/*
 * Tests the arcade side of the network object: play records, the daily and season reward claims,
 * and the text of the local offset from UTC. The Arcade fixture talks over HTTP to a loopback
 * server whose routes work on an account book, so its tests wait in real time and then compare the
 * requests received with the game state, toasts and lobby panels. ArcadeTransport puts in a
 * scripted transport that runs on the engine's clock, so a thirty-second limit passes by moving
 * that clock. In both fixtures StartNetwork supplies the host and the bearer token before a call
 * is made.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "game_state/network/MgrNetwork.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/screens/ICtrArcadeLobby.h"
#include "game_state/screens/IPanelArcadeLobby_RewardInfo_Day.h"
#include "game_state/screens/IPanelArcadeLobby_RewardInfo_Season.h"
#include "platform/http/ScriptedHttpTransport.h"
#include "platform/http/WebRequestService.h"
#include "platform/scene/GameObject.h"
#include "platform/time/TimeZone.h"
#include "tests/game_state/network/MgrNetworkFixture.h"
#include "tests/support/FakeGameServer.h"
#include "tools/fake_server/FakeAccountBook.h"
#include "tools/fake_server/FakeArcadeRoutes.h"

namespace {

using campz::fake::FakeReply;
using campz::fake::FakeRequest;

// The placeholder stays in the term, because the number travels as the separate parameter value01.
// That is why a test checks ToastTerm and ToastValue apart.
constexpr const char* kBulletTerm = "강화 총알 {[value01]}개를 획득했습니다.";

// The arcade lobby's panels: the reward panels mark their reward received as the real ones do.
class RecordingArcadeLobby : public platform::Behaviour,
                             public IPanelArcadeLobby_RewardInfo_Day,
                             public IPanelArcadeLobby_RewardInfo_Season,
                             public ICtrArcadeLobby,
                             public IPanelArcadeLobby_PlayInfo {
public:
    // A claim is sent only in state 1. Moving to 2 is therefore what silences later taps until a
    // test sets 1 again.
    void RecieveReward_Day() override {
        World::Instance()->arcadeInfo.stateReceiveDailyReward = 2;
        ++dayMarks;
    }
    void RecieveReward_Season() override {
        World::Instance()->arcadeInfo.stateReceiveSeasonReward = 2;
        ++seasonMarks;
    }
    // The lobby returns itself as the play info panel, so a refresh asked for through the
    // ICtrArcadeLobby slot ends in bulletText.
    IPanelArcadeLobby_PlayInfo* playInfo() override { return this; }
    // Keeps the text as it was at the moment of the call. A refresh made before the bullets were
    // added would leave the old total here.
    void UpdateResourceInfo() override { bulletText = std::to_string(World::Instance()->CountBullet()); }

    int dayMarks = 0;
    int seasonMarks = 0;
    std::string bulletText;
};

// Against the loopback stand-in as the arcade host, whose book knows the fixture's token.
class Arcade : public campz::test::MgrNetworkFixture {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // server that is not listening.
        ASSERT_TRUE(server.listening());
        campz::fake::FakeAccountBook::Account account;
        account.uid = "uid-1";
        account.accountKey = "uid-1";
        // Must equal the token StartNetwork gives the account manager, since the book looks the
        // account up by it.
        account.token = kToken;
        book->Add(account);
        // The routes receive the clock as a callback, so a test that changes serverNow moves the
        // day for the next request. The value is atomic, which lets a thread other than the test's
        // read it.
        campz::fake::AddArcadeRoutes(server.routes(), book, [this] { return serverNow.load(); });
        StartNetwork(server.baseUrl());
        world().arcadeInfo.stateReceiveDailyReward = 1;
        world().arcadeInfo.stateReceiveSeasonReward = 1;

        platform::GameObject& object = platform::GameObject::Create("ArcadeLobby");
        lobby = object.AddComponent<RecordingArcadeLobby>();
        // One object fills all three slots, so the marks and the refresh caused by a claim can be
        // read from the same place.
        IPanelArcadeLobby_RewardInfo_Day::slot.Fill(*lobby);
        IPanelArcadeLobby_RewardInfo_Season::slot.Fill(*lobby);
        ICtrArcadeLobby::slot.Fill(*lobby);
        engine().Step();  // the object's first frame: the nickname is the group's name
    }

    // Waits in real time because replies arrive over a socket. If the call before it started no
    // routine, the condition already holds, so refused calls can use it too.
    void Finish() {
        RunUntilRealTime([&] { return network().runningRoutines() == 0; });
    }
    // The player is fixed so that the request body can be predicted: 12, 3 and 2 come back as
    // character, grade and weapon.
    void Play(int32_t score) {
        PlayerInfo info;
        info.playerID = 12;
        info.playerGrade = 3;
        info.playerWeaponType = 2;
        network().SendData_ArcadePlayRecord(score, info);
        Finish();
    }
    // The account has played the day's plays and played in the season before, so both rewards are ready.
    void MakeRewardsReady() {
        book->UpdateByToken(kToken, [this](campz::fake::FakeAccountBook::Account& account) {
            // Whole UTC days since 1970: 1,767,225,600 / 86,400 = 20,454 with nothing left over,
            // so the test clock starts at the first second of a day.
            account.arcadePlayDay = serverNow.load() / 86'400;
            account.arcadePlayCount = campz::fake::kDailyRewardPlays;
            campz::fake::FakeAccountBook::ArcadeRecord record;
            // One round before the server's current one, so the record belongs to the season that
            // has ended.
            record.round = campz::fake::ArcadeSeason::At(serverNow.load()).round - 1;
            account.arcadeRecords.push_back(record);
        });
    }
    // Does not tell whether a request went out; callers learn that from the server's request
    // count.
    void ClaimDay() {
        network().SendData_Reward_Day();
        Finish();
    }

    campz::test::FakeGameServer server;
    // Held by the routes as well as the fixture, so a change a test makes here is what the server
    // sees next.
    std::shared_ptr<campz::fake::FakeAccountBook> book = std::make_shared<campz::fake::FakeAccountBook>();
    std::atomic<std::int64_t> serverNow{1'767'225'600};  // 2026-01-01 00:00 UTC
    platform::Ref<RecordingArcadeLobby> lobby;
};

TEST_F(Arcade, APlayRecordGoesWithItsExactBodyAndTokenAndTheReplySetsTheDaysPlays) {
    Play(1234);
    const std::vector<FakeRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/api/arcade/record");
    // Compared as text, so the order of the keys and the absence of spaces matter too. Camp is the
    // group name that StartNetwork sets.
    EXPECT_EQ(requests[0].body, R"({"score":1234,"character":12,"grade":3,"weapon":2,"nickname":"Camp"})");
    EXPECT_EQ(requests[0].headers.Find("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].headers.Find("Authorization"), std::string("Bearer ") + kToken);
    EXPECT_EQ(world().arcadeInfo.countPlay, 1);

    Play(10);
    EXPECT_EQ(world().arcadeInfo.countPlay, 2);
    // Only the server's clock moves, by 86,400 seconds, yet the count falls from 2 to 1. The
    // client must therefore take the count from the reply and not add to its own.
    serverNow += 86'400;  // the server's next UTC day
    Play(10);
    EXPECT_EQ(world().arcadeInfo.countPlay, 1);
}

TEST_F(Arcade, APlayRecordReplyOfAnotherShapeOrNoTokenChangesNothing) {
    // No reply below carries a 7, so one that was taken by mistake would show.
    world().arcadeInfo.countPlay = 7;
    // The cases are a wrong key, an array for an object, garbage, a good body under an error
    // status, a number in quotes and a dropped connection.
    for (const FakeReply& reply :
         {FakeReply::Json(200, R"({"plays":3})"), FakeReply::Json(200, "[1]"), FakeReply::Garbage(),
          FakeReply::Json(500, R"({"play_count":3})"), FakeReply::Json(200, R"({"play_count":"3"})"),
          FakeReply::CloseConnection()}) {
        server.Fault("POST", "/api/arcade/record", reply);
        Play(10);
        EXPECT_EQ(world().arcadeInfo.countPlay, 7) << reply.body;
    }
    // With the normal route back, a play would be counted again, so the unchanged 7 below is due
    // to the sign-out alone.
    server.routes().ClearFaults();
    const std::size_t sent = server.requestCount();
    SignOut();
    Play(10);
    EXPECT_EQ(server.requestCount(), sent);
    EXPECT_EQ(world().arcadeInfo.countPlay, 7);
}

TEST_F(Arcade, AClaimAnsweredOkPaysItsBulletsOnceSavesShowsTheToastAndTellsThePanels) {
    MakeRewardsReady();
    // Starting from 5 shows that the claim adds to the stock: 5 + 30 = 35, then 100 from the
    // season makes 135.
    world().CountBullet(5);
    ClaimDay();
    ASSERT_EQ(server.requestCount(), 1u);
    const FakeRequest request = server.requests()[0];
    EXPECT_EQ(request.path, "/api/arcade/day_reward");
    EXPECT_EQ(request.body, "{}");
    EXPECT_EQ(request.headers.Find("Authorization"), std::string("Bearer ") + kToken);
    EXPECT_EQ(world().CountBullet(), 35);
    EXPECT_EQ(countingWorld().saves.size(), 1u);
    EXPECT_EQ(Toasts(), 1u);
    EXPECT_EQ(ToastTerm(), kBulletTerm);
    EXPECT_EQ(ToastValue(), "30");
    EXPECT_EQ(lobby->dayMarks, 1);
    EXPECT_EQ(lobby->bulletText, "35");

    network().SendData_Reward_Season();
    Finish();
    EXPECT_EQ(server.requests().back().path, "/api/arcade/season_reward");
    EXPECT_EQ(world().CountBullet(), 135);
    EXPECT_EQ(lobby->seasonMarks, 1);

    // The panel marked the reward received: another tap sends nothing; the server, asked again on the
    // same day, answers another status, which pays nothing.
    ClaimDay();
    EXPECT_EQ(server.requestCount(), 2u);
    world().arcadeInfo.stateReceiveDailyReward = 1;
    ClaimDay();
    EXPECT_EQ(server.requestCount(), 3u);
    EXPECT_EQ(world().CountBullet(), 135);
    // One save and one toast for each of the two paid claims; the unsent tap and the refused claim
    // add none.
    EXPECT_EQ(countingWorld().saves.size(), 2u);
    EXPECT_EQ(Toasts(), 2u);
}

TEST_F(Arcade, AClaimPaysNothingForAnyOtherReplyOrAnUnclaimableReward) {
    world().CountBullet(5);
    // Each reply breaks one condition: the status, the presence, sign, limit, wholeness or type of
    // the count, the outer shape, the HTTP status, or the format itself.
    for (const FakeReply& reply : {
             FakeReply::Json(200, R"({"status":"fail","item_count":30})"),
             FakeReply::Json(200, R"({"status":"ok"})"),
             FakeReply::Json(200, R"({"status":"ok","item_count":-5})"),
             FakeReply::Json(200, R"({"status":"ok","item_count":1000001})"),
             FakeReply::Json(200, R"({"status":"ok","item_count":2.5})"),
             FakeReply::Json(200, R"({"status":"ok","item_count":"30"})"),
             FakeReply::Json(200, R"(["ok"])"),
             FakeReply::Json(500, R"({"status":"ok","item_count":30})"),
             FakeReply::Garbage(),
         }) {
        server.Fault("POST", "/api/arcade/day_reward", reply);
        // A refused reply leaves the state at 1, so the next pass can claim without a reset. The
        // total of nine requests below confirms that each pass did send one.
        ClaimDay();
        EXPECT_EQ(world().CountBullet(), 5) << reply.body;
    }
    EXPECT_EQ(server.requestCount(), 9u);
    EXPECT_EQ(Toasts(), 0u);
    EXPECT_EQ(lobby->dayMarks, 0);
    EXPECT_TRUE(countingWorld().saves.empty());

    server.routes().ClearFaults();
    for (const int32_t state : {0, 2}) {
        world().arcadeInfo.stateReceiveDailyReward = state;
        ClaimDay();
    }
    EXPECT_EQ(server.requestCount(), 9u);
    // Whole counts at the edges pay.
    world().arcadeInfo.stateReceiveDailyReward = 1;
    server.Fault("POST", "/api/arcade/day_reward", FakeReply::Json(200, R"({"status":"ok","item_count":0})"));
    ClaimDay();
    // Zero bullets leave the total at 5, so it is the panel's mark that shows the claim was
    // accepted.
    EXPECT_EQ(lobby->dayMarks, 1);
    // The accepted claim just before moved the state to 2, and without this reset the next one
    // would not be sent.
    world().arcadeInfo.stateReceiveDailyReward = 1;
    server.Fault("POST", "/api/arcade/day_reward",
                 FakeReply::Json(200, R"({"status":"ok","item_count":1000000})"));
    ClaimDay();
    // 1,000,000 is the largest count that pays, one less than the refused 1,000,001: 5 + 0 +
    // 1,000,000 = 1,000,005.
    EXPECT_EQ(world().CountBullet(), 1'000'005);
}

TEST_F(Arcade, ASecondTapWhileAClaimRunsSendsNothing) {
    MakeRewardsReady();
    // While the reply is held the panel has not marked the reward, so the state is still 1. Only
    // the running claim can turn the second tap back.
    server.Fault("POST", "/api/arcade/day_reward",
                 FakeReply::Hang(200, R"({"status":"ok","item_count":30})"));
    network().SendData_Reward_Day();
    RunUntilRealTime([&] { return server.heldCount() == 1; });
    network().SendData_Reward_Day();
    // A running daily claim does not hold back the season's.
    network().SendData_Reward_Season();
    // The season's request arrives while the daily reply is still held, so the two claims do run
    // side by side.
    RunUntilRealTime([&] { return server.requestCount() == 2; });
    server.ReleaseHeld();
    Finish();
    EXPECT_EQ(server.requestCount(), 2u);
    // 30 from the daily claim, paid once, and 100 from the season's.
    EXPECT_EQ(world().CountBullet(), 130);
}

// The exchange's own limit and the host rule, on a scripted transport whose clock is the engine's.
class ArcadeTransport : public campz::test::MgrNetworkFixture {
protected:
    // Only the transport is set here; each test calls StartNetwork itself, since the host differs
    // between them.
    void SetUp() override { engine().System<platform::WebRequestService>().UseTransport(transport); }
    // The callback turns the engine's nanoseconds into milliseconds, so a hanging reply times out
    // when a test advances the engine's clock, with no real waiting.
    std::shared_ptr<platform::ScriptedHttpTransport> transport =
        std::make_shared<platform::ScriptedHttpTransport>(
            [this] { return std::chrono::milliseconds(engine().RealNanoseconds() / 1'000'000); });
};

TEST_F(ArcadeTransport, AHangingHostEndsTheClaimAfterThirtySecondsWithNothingChanged) {
    StartNetwork("https://arcade.test");
    world().arcadeInfo.stateReceiveDailyReward = 1;
    transport->On(platform::HttpMethod::Post, "/api/arcade/day_reward", platform::ScriptedHttpReply::Hang());
    network().SendData_Reward_Day();
    engine().Step();
    ASSERT_EQ(transport->sentCount(), 1u);
    EXPECT_EQ(transport->sent()[0].request.timeout, std::chrono::milliseconds(30'000));
    EXPECT_EQ(transport->sent()[0].request.url, "https://arcade.test/api/arcade/day_reward");

    // 29.9 seconds is just inside the limit, and the 0.2 added later makes 30.1, just past it. The
    // three frames then let the routine notice the timeout and end.
    clock().Advance(29'900'000'000);
    engine().Step();
    EXPECT_EQ(network().runningRoutines(), 1u);
    clock().Advance(200'000'000);
    engine().RunFrames(3);
    EXPECT_EQ(network().runningRoutines(), 0u);
    EXPECT_EQ(world().CountBullet(), 0);
    EXPECT_TRUE(countingWorld().saves.empty());

    // The claim is free again.
    network().SendData_Reward_Day();
    engine().Step();
    // The state was never marked, and a running claim would block this one, so a second request
    // means the timed-out claim was released.
    EXPECT_EQ(transport->sentCount(), 2u);
}

TEST_F(ArcadeTransport, AnHttpHostOffLoopbackIsNeverSentTheToken) {
    StartNetwork("http://arcade.test");
    // With a token held and the reward claimable, the host is the only thing left that can stop
    // the claim.
    world().arcadeInfo.stateReceiveDailyReward = 1;
    network().SendData_Reward_Day();
    network().SendData_ArcadePlayRecord(10, PlayerInfo());
    engine().RunFrames(3);
    EXPECT_EQ(transport->sentCount(), 0u);
    // The calls give up at once and leave no routine waiting for a better host.
    EXPECT_EQ(network().runningRoutines(), 0u);
}

TEST_F(ArcadeTransport, GetOffsetIsLocalMinusUtcInWholeSecondsTruncatedTowardZero) {
    StartNetwork("https://arcade.test");
    struct Case {
        int32_t offsetMinutes;
        const char* expected;
    };
    // Minutes become seconds: 540 * 60 = 32400 and -300 * 60 = -18000. The 330 case covers a zone
    // that is not a whole number of hours.
    for (const Case& c : {Case{0, "0"}, Case{-300, "-18000"}, Case{540, "32400"}, Case{330, "19800"}}) {
        clock().SetLocalZone(
            std::make_unique<platform::FixedTimeZone>(platform::TimeSpan::FromMinutes(c.offsetMinutes)));
        EXPECT_EQ(network().GetOffset(), c.expected) << c.offsetMinutes;
    }
    // The UTC clock is read second: a moment later, an east offset comes out one second short, a west
    // one stays whole.
    const platform::DateTime utc(2026, 1, 1, 0, 0, 0, platform::DateTimeKind::Utc);
    // A single tick is the smallest gap there can be between the two clock readings.
    const platform::DateTime later(utc.Ticks() + 1);
    // Nine hours less one tick is just under 32,400 seconds, and dropping the fraction gives
    // 32399.
    EXPECT_EQ(
        MgrNetwork::OffsetText(platform::DateTime(utc.Ticks() + 9 * platform::TimeSpan::TicksPerHour), later),
        "32399");
    // Five hours west and one tick more is just beyond -18,000 seconds; truncation goes toward
    // zero, so it stays -18000. Rounding down would give -18001.
    EXPECT_EQ(
        MgrNetwork::OffsetText(platform::DateTime(utc.Ticks() - 5 * platform::TimeSpan::TicksPerHour), later),
        "-18000");
    // Minus one tick also truncates to zero, and the text carries no minus sign.
    EXPECT_EQ(MgrNetwork::OffsetText(utc, later), "0");
}

}  // namespace
