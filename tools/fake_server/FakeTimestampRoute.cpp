/*
 * Answers the timestamp request with an envelope built as text. The clock function is called for
 * each request, on the thread that dispatches it, so it must stay callable while the route exists.
 */
#include "tools/fake_server/FakeTimestampRoute.h"

#include <utility>

#include "tools/fake_server/FakeReply.h"
#include "tools/fake_server/FakeRequest.h"

namespace campz::fake {

void AddTimestampRoute(FakeRouteTable& routes, std::function<std::int64_t()> serverNow) {
    routes.On("GET", "/api/timestamp", [serverNow = std::move(serverNow)](const FakeRequest&) {
        return FakeReply::Json(200, TimestampReplyBody(serverNow()));
    });
}

std::string TimestampReplyBody(std::int64_t unixSeconds) {
    return R"({"code":"0","message":"","status":"SUCCESS","action":"STAY","timestamp":)" +
           std::to_string(unixSeconds) + "}";
}

}  // namespace campz::fake
