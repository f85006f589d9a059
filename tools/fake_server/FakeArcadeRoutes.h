#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "tools/fake_server/FakeAccountBook.h"
#include "tools/fake_server/FakeRequest.h"
#include "tools/fake_server/FakeRouteTable.h"

namespace campz::fake {

// What the arcade routes pay for a claim.
struct ArcadeRewards {
    std::int32_t dayItems = 30;
    std::int32_t seasonItems = 100;
};

// The publisher's service key that the app's shipped settings carry, which the stand-in publisher takes
// unless told another.
inline constexpr std::string_view kStandInServiceKey = "5f3c1a9e7b2d4c6e8a0b1d3f5e7c9a2b";

// The daily reward is ready at this many plays in one UTC day.
inline constexpr std::int32_t kDailyRewardPlays = 7;
// The most entries a ranking lists.
inline constexpr std::size_t kRankingLength = 100;

// An arcade season: one UTC week, counted from Monday 2024-01-01 00:00 UTC as round 1.
struct ArcadeSeason {
    static constexpr std::int64_t kFirstMonday = 1'704'067'200;
    static constexpr std::int64_t kLength = 7 * 86'400;

    std::int64_t round = 1;
    // What is left of the week.
    std::int64_t secondsLeft = kLength;
    // (round - 1) mod 4.
    std::int32_t weapon = 0;

    static ArcadeSeason At(std::int64_t unixSeconds);
};

// The arcade host's routes over the account book, on the server clock given (Unix seconds):
//   GET  "/api/arcade/init"           {"status","season":{"round","second"},"reward_season":{"status"},
//                                     "reward_day":{"status","count"},"weapon"}: the daily reward is
//                                     "ready" from kDailyRewardPlays plays in the UTC day, the season
//                                     reward for an account with a record in the previous season; each is
//                                     "complete" once claimed and "none" otherwise;
//   GET  "/api/arcade/rank"           the season's ranking: each account's best score of the season;
//   GET  "/api/arcade/world_rank"     ?weapon=0…3: each account's best score of all time with the weapon
//                                     (400 for another weapon);
//   POST "/api/arcade/record"         {score, character, grade, weapon, nickname}: keeps the record,
//                                     counts one play of the UTC day and answers {"play_count":n};
//   POST "/api/arcade/day_reward"     {"status":"ok","item_count":N} while the daily reward is ready,
//                                     else {"status":"already_received"} or {"status":"not_ready"};
//   POST "/api/arcade/season_reward"  the same for the season reward.
// A ranking is {"status":"ok","total":[entries],"player":entry or null}, ranked from 1, at most
// kRankingLength entries; an entry is {"rank","character","grade","nickname","score"}. Each route answers
// 401 without a known token; the record answers 400 for a body that is not its object.
void AddArcadeRoutes(FakeRouteTable& routes, std::shared_ptr<FakeAccountBook> book,
                     std::function<std::int64_t()> serverNow, ArcadeRewards rewards = {});

// The publisher's GET "/velkrast/v1/service/init?key=&language=&platform=&build_number=": for a key of 32
// hexadecimal digits an "ok" reply with its switches off, no cross-promotion and no banner; else
// {"status":"invalid_key"}. It asks no token.
void AddPublisherServiceRoute(FakeRouteTable& routes);

// The publisher's GET "/velkrast/v1/arcade/world_rank?key=&uuid=&weapon=&offset=&page=": 403 with a JSON
// error body unless the key is `serviceKey`; 400 unless the query is exactly those five in that order
// with a weapon 0–3, a whole offset and a page from 1; else the weapon's ranking of all time over the
// book, "player" null. It asks no token.
void AddPublisherArcadeRoute(FakeRouteTable& routes, std::shared_ptr<FakeAccountBook> book,
                             std::string serviceKey = std::string(kStandInServiceKey));

// Whether the request goes to one of the publisher's routes above.
bool IsPublisherRequest(const FakeRequest& request);
// 32 hexadecimal digits.
bool IsServiceKeyText(std::string_view key);

}  // namespace campz::fake
