#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "tools/fake_server/FakeRouteTable.h"

namespace campz::fake {

// The server clock's route, GET "/api/timestamp": the reply envelope carrying the server's Unix time in
// seconds, read from `serverNow` for each request.
void AddTimestampRoute(FakeRouteTable& routes, std::function<std::int64_t()> serverNow);

// The body the route answers with at that time.
std::string TimestampReplyBody(std::int64_t unixSeconds);

}  // namespace campz::fake
