#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tools/fake_server/FakeAccountBook.h"
#include "tools/fake_server/FakeRouteTable.h"

namespace campz::fake {

// The gift box's routes over the account book, on the server clock given (Unix seconds):
//   GET  "/api/gifts"        {"status":"ok","gifts":[{"uid","item_code","message","item_count",
//                            "expire_sec"}, …]}: the account's gifts that are neither claimed nor expired,
//                            in the order given, with the seconds left;
//   POST "/api/gifts/claim"  {"uid":…}: {"status":"ok","uid","item_code","item_count"} the first time,
//                            then {"status":"claimed"}; {"status":"not_found"} for a uid the account
//                            does not hold or whose time is up; 400 for a body that is not that object.
// Both answer 401 without a known token. An account's first look at its gifts gives it StartingGifts.
void AddGiftRoutes(FakeRouteTable& routes, std::shared_ptr<FakeAccountBook> book,
                   std::function<std::int64_t()> serverNow);

// What a new account finds in its gift box: bullets, survivor 12 and a double-experience boost, each
// with its own uid and a few days to run.
std::vector<FakeAccountBook::Gift> StartingGifts(const std::string& accountUid, std::int64_t now);

}  // namespace campz::fake
