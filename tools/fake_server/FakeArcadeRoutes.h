#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "tools/fake_server/FakeAccountBook.h"
#include "tools/fake_server/FakeRequest.h"
#include "tools/fake_server/FakeRouteTable.h"

namespace campz::fake {

// What the arcade routes pay for a claim.
struct ArcadeRewards {
    std::int32_t dayItems = 30;
    std::int32_t seasonItems = 100;
};

// The arcade host's routes over the account book, on the server clock given (Unix seconds); a season is
// one UTC calendar month:
//   POST "/api/arcade/record"         {score, character, grade, weapon, nickname}: counts one play of the
//                                     UTC day and answers {"play_count":n}, the account's plays that day;
//   POST "/api/arcade/day_reward"     {"status":"ok","item_count":N} once per account and UTC day, then
//                                     {"status":"already_received"};
//   POST "/api/arcade/season_reward"  the same once per account and season.
// Each answers 401 without a known token; the record answers 400 for a body that is not its object.
void AddArcadeRoutes(FakeRouteTable& routes, std::shared_ptr<FakeAccountBook> book,
                     std::function<std::int64_t()> serverNow, ArcadeRewards rewards = {});

// The publisher's GET "/velkrast/v1/service/init?key=&language=&platform=&build_number=": for a key of 32
// hexadecimal digits an "ok" reply with its switches off, no cross-promotion and no banner; else
// {"status":"invalid_key"}. It asks no token.
void AddPublisherServiceRoute(FakeRouteTable& routes);
bool IsPublisherServiceRequest(const FakeRequest& request);

}  // namespace campz::fake
