/*
 * Plays through an arcade season against the real development server, run as a child process. The
 * fixture starts it, reads its address from its output and signs in, and only then builds the
 * ArcadeApi, since the game API's requests need the token. The test posts play records through the
 * network manager and reads their effect back through ArcadeApi and the reply readers. The server
 * keeps its state for the whole test, so each step builds on the plays before it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "game_state/records/PlayerInfo.h"
#include "platform/http/WebRequestService.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Json.h"
#include "tests/game_state/network/MgrNetworkFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/world_map/arcade/ArcadeCaller.h"
#include "world_map/arcade/ArcadeApi.h"
#include "world_map/arcade/ArcadeReply.h"

namespace {

using campz::test::ArcadeCaller;
using platform::Json;

// Bounds both the wait for the server's address and the wait for its exit, so a stuck process
// fails the test instead of hanging it.
constexpr auto kLimit = std::chrono::seconds(10);

// The real campz_devserver binary on a free port, told the fixture's service key, and the game signed
// in to it as a guest.
class ArcadeDevServer : public campz::test::MgrNetworkFixture {
protected:
    void SetUp() override {
        server = std::make_unique<campz::test::ChildProcess>(
            CAMPZ_DEVSERVER_PATH, std::vector<std::string>{"--port", "0", "--publisher-key", kServiceKey});
        ASSERT_TRUE(server->started());
        // With port 0 the system picks the port, so the address is known only from the server's
        // own output and must be read before the network starts on it.
        address = campz::test::ListeningAddress(server->WaitForLine("listening on", kLimit).value_or(""));
        ASSERT_EQ(address.rfind("http://127.0.0.1:", 0), 0u) << address;
        StartNetwork(address);
        engine().Step();
        // There is no token yet, so this exchange goes without an Authorization header; later ones
        // carry the token stored below.
        const std::optional<Json> login =
            Exchange(platform::HttpMethod::Post, "/api/authenticate",
                     R"({"platform":"Android","server_alias":"KOREA-001","account_key":"device-1",)"
                     R"("provider_type":"GUEST"})");
        ASSERT_TRUE(login.has_value());
        OrvaneLib::Managers::Account()->UpdateCredentials(
            std::nullopt, (*login)["result"]["token"].get<std::string>(), std::nullopt);
        api = std::make_unique<ArcadeApi>(ArcadeApi::FromSettings());
        caller = platform::GameObject::Create("Screen").AddComponent<ArcadeCaller>();
    }
    void TearDown() override {
        // An exit code of 0 is part of the check: the server has to end in good order when told
        // to.
        if (server) {
            EXPECT_EQ(server->Terminate(kLimit), 0);
        }
    }

    // A plain exchange with the server, with the account's token when it has one: the reply's JSON.
    std::optional<Json> Exchange(platform::HttpMethod method, const std::string& path,
                                 const std::string& body) {
        platform::HttpRequest request;
        request.method = method;
        request.url = address + path;
        request.body = body;
        request.headers.Add("Content-Type", "application/json");
        if (OrvaneLib::Managers::Account()->HasBearerToken()) {
            request.headers.Add("Authorization", "Bearer " + OrvaneLib::Managers::Account()->BearerToken());
        }
        const platform::Task<platform::HttpResponse> sending =
            engine().System<platform::WebRequestService>().Send(std::move(request));
        // The engine has to keep running for the transfer to move on, and the result may be read
        // only once the task is complete.
        RunUntilRealTime([&] { return sending.IsCompleted(); });
        return platform::JsonParse(sending.Result().body);
    }
    // Takes any sender that accepts a token and an answer pointer, and returns a copy of the
    // answer once the request has ended.
    template <class Send>
    ArcadeAnswer Call(Send send) {
        caller->Start(send);
        RunUntilRealTime([this] { return caller->done; });
        return caller->answer;
    }
    ArcadeAnswer Init() {
        return Call([this](platform::CancellationToken token, ArcadeAnswer* answer) {
            return api->GetInit(std::move(token), answer);
        });
    }
    // The record goes through the network manager, not ArcadeApi. Waiting until no routine is
    // running means that the server has dealt with it before the next request asks for its effect.
    void Play(int32_t score, int32_t weapon) {
        PlayerInfo survivor;
        survivor.playerID = 5;
        survivor.playerGrade = 1;
        survivor.playerWeaponType = weapon;
        network().SendData_ArcadePlayRecord(score, survivor);
        RunUntilRealTime([this] { return network().runningRoutines() == 0; });
    }
    // The entries and the player of a ranking answer; the player's score, or -1 when not ranked.
    static int32_t PlayerScore(const ArcadeAnswer& answer, std::vector<RankItemInfo>* entries) {
        // -2 remains if the player callback never runs, which keeps that case apart from -1, where
        // it runs without a player. Entries are appended, so the caller passes an empty vector.
        int32_t score = -2;
        EXPECT_TRUE(
            ReadRanking(
                answer.body, [&](const RankItemInfo& entry) { entries->push_back(entry); },
                [&](const std::optional<RankItemInfo>& player) { score = player ? player->score : -1; })
                .complete());
        return score;
    }

    std::unique_ptr<campz::test::ChildProcess> server;
    std::string address;
    std::unique_ptr<ArcadeApi> api;
    platform::Ref<ArcadeCaller> caller;
};

TEST_F(ArcadeDevServer, TheSeasonRankingsAndTheDailyRewardFollowThePlayRecords) {
    const ArcadeAnswer first = Init();
    ASSERT_EQ(first.outcome, ArcadeAnswer::Outcome::Answered);
    const std::optional<Json> init = platform::JsonParse(first.body);
    ASSERT_TRUE(init && init->is_object());
    EXPECT_TRUE((*init)["season"]["round"].is_number_integer());
    EXPECT_TRUE((*init)["season"]["second"].is_number_integer());
    EXPECT_EQ((*init)["reward_season"]["status"], "none");
    EXPECT_EQ((*init)["reward_day"]["status"], "none");
    EXPECT_EQ((*init)["reward_day"]["count"], 0);
    ArcadeInfo info;
    EXPECT_TRUE(ReadArcadeInit(first.body, info).complete());
    EXPECT_EQ(info.countSeason, (*init)["season"]["round"].get<int32_t>());
    EXPECT_GT(info.seasonLeftTime, 0);
    // The time left can be no more than one week, 604,800 seconds, whatever moment of the season
    // the test runs in.
    EXPECT_LE(info.seasonLeftTime, 7 * 86'400);
    // The weapon is taken from the server rather than fixed, so the plays count for whatever
    // season is running.
    const int32_t weapon = info.weaponType;
    EXPECT_EQ(weapon, (*init)["weapon"].get<int32_t>());

    // Scores rise from 100 to 600. Six plays are one short of the daily reward, so the claim below
    // must be refused.
    for (int32_t play = 1; play <= 6; ++play) {
        Play(100 * play, weapon);
    }
    EXPECT_TRUE(ReadArcadeInit(Init().body, info).complete());
    EXPECT_EQ(info.countPlay, 6);
    EXPECT_EQ(info.stateReceiveDailyReward, 0);
    EXPECT_EQ((*Exchange(platform::HttpMethod::Post, "/api/arcade/day_reward", "{}"))["status"], "not_ready");
    // The seventh play makes the reward ready. Its score of 50 is below the earlier ones, so the
    // rankings also show whether a later, lower score can replace the best.
    Play(50, weapon);
    EXPECT_TRUE(ReadArcadeInit(Init().body, info).complete());
    EXPECT_EQ(info.countPlay, 7);
    EXPECT_EQ(info.stateReceiveDailyReward, 1);

    std::vector<RankItemInfo> season;
    // 600 is the best single score: neither the last one, 50, nor the sum of all seven, 2150.
    EXPECT_EQ(PlayerScore(Call([this](platform::CancellationToken token, ArcadeAnswer* answer) {
                              return api->GetRank(std::move(token), answer);
                          }),
                          &season),
              600);
    // Seven plays by one player make one entry, not seven.
    ASSERT_EQ(season.size(), 1u);
    EXPECT_EQ(season[0].rank, 1);
    EXPECT_EQ(season[0].nickName, "Camp");
    EXPECT_EQ(season[0].playerID, 5);

    std::vector<RankItemInfo> world;
    EXPECT_EQ(PlayerScore(Call([this, weapon](platform::CancellationToken token, ArcadeAnswer* answer) {
                              return api->GetWorldRank(weapon, std::move(token), answer);
                          }),
                          &world),
              600);
    ASSERT_EQ(world.size(), 1u);

    std::vector<RankItemInfo> best;
    const ArcadeAnswer records =
        Call([this, weapon](platform::CancellationToken token, ArcadeAnswer* answer) {
            return api->GetBestRecords(weapon, std::move(token), answer);
        });
    EXPECT_EQ(records.statusCode, 200);
    // The publisher's list holds the score, but its reply names no player, so the helper returns
    // -1 while the list still has one entry.
    EXPECT_EQ(PlayerScore(records, &best), -1);
    ASSERT_EQ(best.size(), 1u);
    EXPECT_EQ(best[0].score, 600);
}

}  // namespace
