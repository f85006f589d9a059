/*
 * Answers arcade requests inside the process: Call builds a request and hands it to the route
 * table, with no network involved. Get, Record and Claim are short forms built on Call. The routes
 * read the time from the fixture's clock, so a test moves to another day or season by adding
 * seconds to it. The account book holds the plays, claims and tokens, and both the player routes
 * and the publisher's route work from it. ArcadeSeason::At is tested by itself, as it turns a time
 * into round, time left and weapon.
 */
#include "tools/fake_server/FakeArcadeRoutes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "platform/text/Json.h"
#include "tools/fake_server/FakeAccountBook.h"
#include "tools/fake_server/FakeRouteTable.h"

namespace {

using campz::fake::ArcadeSeason;
using campz::fake::FakeAccountBook;
using campz::fake::FakeReply;
using campz::fake::FakeRequest;
using platform::Json;

// 2026-01-01 00:00 UTC, a Thursday.
constexpr std::int64_t kThursday = 1'767'225'600;

// The arcade and publisher routes over a book with three accounts, answered in the process.
class ArcadeRoutes : public ::testing::Test {
protected:
    void SetUp() override {
        // The three sign-ins provide the tokens token-1 to token-3 that the tests pass.
        for (const char* key : {"a", "b", "c"}) {
            book->SignIn(key, "GUEST", "Android");
        }
        // The clock is read anew on each call, so a change to now reaches routes that are already
        // registered. The lambda keeps a pointer to the fixture, which has to outlive their use.
        campz::fake::AddArcadeRoutes(routes, book, [this] { return now.load(); });
        campz::fake::AddPublisherArcadeRoute(routes, book, std::string(kKey));
    }

    // The query is given apart from the path and without a question mark. An empty token leaves
    // the Authorization header out.
    FakeReply Call(const std::string& method, const std::string& path, const std::string& query,
                   const std::string& token, const std::string& body = "") const {
        FakeRequest request;
        request.method = method;
        request.path = path;
        request.query = query;
        if (!token.empty()) {
            request.headers.Add("Authorization", "Bearer " + token);
        }
        request.body = body;
        return routes.Dispatch(request);
    }
    // Expects status 200, so refusals have to be tested through Call. A body that does not parse
    // becomes a null value.
    Json Get(const std::string& path, const std::string& token, const std::string& query = "") const {
        const FakeReply reply = Call("GET", path, query, token);
        EXPECT_EQ(reply.status, 200) << path << "?" << query;
        return platform::JsonParse(reply.body).value_or(Json());
    }
    // Character 4 and grade 2 are fixed here and turn up in the expected rankings. The nickname is
    // pasted in unescaped, so it must not contain quotes.
    void Record(const std::string& token, int score, int weapon, const std::string& nickname = "N") const {
        const std::string body = R"({"score":)" + std::to_string(score) +
                                 R"(,"character":4,"grade":2,"weapon":)" + std::to_string(weapon) +
                                 R"(,"nickname":")" + nickname + R"("})";
        EXPECT_EQ(Call("POST", "/api/arcade/record", "", token, body).status, 200);
    }
    // Gives back the status word alone; the HTTP status and the rest of the body are not looked
    // at.
    std::string Claim(const std::string& path, const std::string& token) const {
        return platform::JsonParse(Call("POST", path, "", token, "{}").body).value_or(Json())["status"];
    }

    static constexpr std::string_view kKey = "00112233445566778899aabbccddeeff";
    std::shared_ptr<FakeAccountBook> book = std::make_shared<FakeAccountBook>();
    campz::fake::FakeRouteTable routes;
    std::atomic<std::int64_t> now{kThursday};
};

TEST(ArcadeSeasonWeek, ASeasonIsAUtcWeekFromTheFixedMondayWithItsWeaponByRound) {
    struct Case {
        std::int64_t at;
        std::int64_t round;
        std::int64_t left;
        std::int32_t weapon;
    };
    // A week has 604,800 seconds. The round is the number of whole weeks since the first Monday
    // plus 1, and the weapon is (round - 1) modulo 4: round 5 gives 0 and round 105 gives 104 mod
    // 4 = 0. One second before the start must round down, not towards zero, which gives round 0, 1
    // second left and weapon 3.
    const Case cases[] = {
        {ArcadeSeason::kFirstMonday, 1, 604'800, 0},
        {ArcadeSeason::kFirstMonday + 604'799, 1, 1, 0},
        {ArcadeSeason::kFirstMonday + 604'800, 2, 604'800, 1},
        {ArcadeSeason::kFirstMonday + 4 * 604'800 + 10, 5, 604'790, 0},
        // 2026-01-01 is the Thursday of the week that began on Monday 2025-12-29, round 105.
        {kThursday, 105, 4 * 86'400, 0},
        {ArcadeSeason::kFirstMonday - 1, 0, 1, 3},
    };
    for (const Case& c : cases) {
        const ArcadeSeason season = ArcadeSeason::At(c.at);
        EXPECT_EQ(season.round, c.round) << c.at;
        EXPECT_EQ(season.secondsLeft, c.left) << c.at;
        EXPECT_EQ(season.weapon, c.weapon) << c.at;
    }
}

TEST_F(ArcadeRoutes, InitGivesTheSeasonAndTheDailyRewardTurnsReadyAtTheSeventhPlayAndCompleteOnceClaimed) {
    const Json init = Get("/api/arcade/init", "token-1");
    // Comparing the dumped text fixes the order of the fields as well as their values. The 345,600
    // seconds are the 4 days from Thursday midnight to Monday.
    EXPECT_EQ(platform::JsonDump(init),
              R"({"status":"ok","season":{"round":105,"second":345600},"reward_season":{"status":"none"},)"
              R"("reward_day":{"status":"none","count":0},"weapon":0})");
    // Stops one short of the goal, at 6 plays, where the reward must not be ready yet.
    for (int play = 1; play < campz::fake::kDailyRewardPlays; ++play) {
        Record("token-1", play, 0);
    }
    EXPECT_EQ(Get("/api/arcade/init", "token-1")["reward_day"]["status"], "none");
    EXPECT_EQ(Claim("/api/arcade/day_reward", "token-1"), "not_ready");
    Record("token-1", 7, 0);
    EXPECT_EQ(platform::JsonDump(Get("/api/arcade/init", "token-1")["reward_day"]),
              R"({"status":"ready","count":7})");
    // Call is used in place of Claim because the item count has to be checked too.
    const FakeReply paid = Call("POST", "/api/arcade/day_reward", "", "token-1", "{}");
    EXPECT_EQ(paid.body, R"({"status":"ok","item_count":30})");
    EXPECT_EQ(Get("/api/arcade/init", "token-1")["reward_day"]["status"], "complete");
    EXPECT_EQ(Claim("/api/arcade/day_reward", "token-1"), "already_received");

    // The next UTC day starts again from no plays.
    now += 86'400;
    // The clock started at midnight, so one day more lands exactly on the day boundary. The claim
    // is cleared along with the count, which is why the status is "none" and not "complete".
    EXPECT_EQ(platform::JsonDump(Get("/api/arcade/init", "token-1")["reward_day"]),
              R"({"status":"none","count":0})");
}

TEST_F(ArcadeRoutes, TheSeasonRewardIsReadyInTheWeekAfterARecordUntilClaimed) {
    // This record belongs to round 105, so the claim on the next line comes too early: a season
    // pays once it is over.
    Record("token-1", 50, 0);
    EXPECT_EQ(Claim("/api/arcade/season_reward", "token-1"), "not_ready");
    now += 4 * 86'400;  // Monday: round 106, the weapon moves on
    const Json init = Get("/api/arcade/init", "token-1");
    EXPECT_EQ(init["season"]["round"], 106);
    EXPECT_EQ(init["weapon"], 1);
    EXPECT_EQ(init["reward_season"]["status"], "ready");
    // The reward depends on the account's own record in the season before, and token-2 has none.
    EXPECT_EQ(Get("/api/arcade/init", "token-2")["reward_season"]["status"], "none");
    EXPECT_EQ(Claim("/api/arcade/season_reward", "token-2"), "not_ready");
    EXPECT_EQ(Claim("/api/arcade/season_reward", "token-1"), "ok");
    EXPECT_EQ(Get("/api/arcade/init", "token-1")["reward_season"]["status"], "complete");
    EXPECT_EQ(Claim("/api/arcade/season_reward", "token-1"), "already_received");
    // Two weeks on, the record is no longer in the season before.
    now += 7 * 86'400;
    // It is now round 107, and the season before it, 106, has no record; the earlier "complete"
    // disappears with it.
    EXPECT_EQ(Get("/api/arcade/init", "token-1")["reward_season"]["status"], "none");
}

TEST_F(ArcadeRoutes, RankingsTakeEachAccountsBestOfTheSeasonOrOfAllTimeByWeapon) {
    Record("token-1", 100, 2, "A");
    // The better of two results counts, and its nickname comes along: 300 under "A2", not 100
    // under "A".
    Record("token-1", 300, 2, "A2");
    Record("token-2", 200, 2, "B");
    // A high score with another weapon, which must not show up in the ranking for weapon 2.
    Record("token-2", 999, 1, "B");
    now += 7 * 86'400;  // a new season
    Record("token-1", 40, 2, "A");
    Record("token-2", 70, 3, "B");

    const Json season = Get("/api/arcade/rank", "token-1");
    // The season's list mixes weapons, here 3 and 2, and leaves out last week's 300 and 999, so 70
    // stands before 40.
    EXPECT_EQ(platform::JsonDump(season["total"]),
              R"([{"rank":1,"character":4,"grade":2,"nickname":"B","score":70},)"
              R"({"rank":2,"character":4,"grade":2,"nickname":"A","score":40}])");
    EXPECT_EQ(season["player"]["rank"], 2);
    // Without a record of the season the player is null.
    EXPECT_TRUE(Get("/api/arcade/rank", "token-3")["player"].is_null());

    const Json world = Get("/api/arcade/world_rank", "token-2", "weapon=2");
    ASSERT_EQ(world["total"].size(), 2u);
    // All seasons count here, so the later 40 with weapon 2 does not replace the 300.
    EXPECT_EQ(world["total"][0]["nickname"], "A2");
    EXPECT_EQ(world["total"][0]["score"], 300);
    EXPECT_EQ(world["player"]["rank"], 2);
    EXPECT_EQ(world["player"]["score"], 200);
    // Nobody has played weapon 0: the answer is still 200, with an empty list.
    EXPECT_TRUE(Get("/api/arcade/world_rank", "token-3", "weapon=0")["total"].empty());

    // Valid weapons run from 0 to 3, so 4 and -1 lie just outside; a value that is no number and a
    // missing one are refused in the same way.
    for (const char* query : {"weapon=4", "weapon=-1", "weapon=x", ""}) {
        EXPECT_EQ(Call("GET", "/api/arcade/world_rank", query, "token-1").status, 400) << query;
    }
    for (const char* path : {"/api/arcade/init", "/api/arcade/rank", "/api/arcade/world_rank"}) {
        // The weapon is valid, so the token is the one thing wrong with the request.
        EXPECT_EQ(Call("GET", path, "weapon=0", "").status, 401) << path;
        EXPECT_EQ(Call("GET", path, "weapon=0", "not-issued").status, 401) << path;
    }
}

TEST_F(ArcadeRoutes, ThePublishersBestRecordsWantTheKeyAndTheQueryInOrder) {
    Record("token-1", 100, 1, "A");
    Record("token-2", 250, 1, "B");
    const std::string key = "key=" + std::string(kKey);
    const FakeReply ok =
        Call("GET", "/velkrast/v1/arcade/world_rank", key + "&uuid=U-1&weapon=1&offset=-18000&page=1", "");
    ASSERT_EQ(ok.status, 200);
    const Json body = platform::JsonParse(ok.body).value_or(Json());
    EXPECT_EQ(body["total"].size(), 2u);
    EXPECT_EQ(body["total"][0]["score"], 250);
    EXPECT_TRUE(body["player"].is_null());

    struct Case {
        std::string query;
        std::int32_t status;
    };
    // A wrong or missing key gives 403. The other rows carry the right key and break one rule
    // each, which gives 400: the order key, uuid, weapon, offset, page, a missing or extra field,
    // or a value out of range. The key in second place is still recognised, so that row gets 400
    // and not 403.
    const Case cases[] = {
        {"key=ffffffffffffffffffffffffffffffff&uuid=U&weapon=1&offset=0&page=1", 403},
        {"uuid=U&weapon=1&offset=0&page=1", 403},
        {key + "&weapon=1&uuid=U&offset=0&page=1", 400},
        {"uuid=U&" + key + "&weapon=1&offset=0&page=1", 400},
        {key + "&uuid=U&weapon=1&offset=0", 400},
        {key + "&uuid=U&weapon=4&offset=0&page=1", 400},
        {key + "&uuid=U&weapon=1&offset=x&page=1", 400},
        {key + "&uuid=U&weapon=1&offset=0&page=0", 400},
        {key + "&uuid=&weapon=1&offset=0&page=1", 400},
        {key + "&uuid=U&weapon=1&offset=0&page=1&extra=1", 400},
    };
    for (const Case& c : cases) {
        const FakeReply reply = Call("GET", "/velkrast/v1/arcade/world_rank", c.query, "");
        EXPECT_EQ(reply.status, c.status) << c.query;
        // Refusals must have a JSON body too, so a client can parse any of these answers in the
        // same way.
        EXPECT_TRUE(platform::JsonParse(reply.body).has_value()) << c.query;
    }
}

}  // namespace
