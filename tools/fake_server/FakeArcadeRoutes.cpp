#include "tools/fake_server/FakeArcadeRoutes.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "platform/text/Json.h"
#include "tools/fake_server/FakeAccountRoutes.h"

namespace campz::fake {

namespace {

constexpr const char* kServicePath = "/velkrast/v1/service/init";

FakeReply Unknown() {
    return FakeReply::Json(401, AccountErrorBody("401", "unknown token"));
}

std::int64_t UtcDay(std::int64_t unixSeconds) {
    return std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds(std::chrono::seconds(unixSeconds)))
        .time_since_epoch()
        .count();
}

std::int64_t UtcSeason(std::int64_t unixSeconds) {
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(UtcDay(unixSeconds)))};
    return static_cast<std::int64_t>(static_cast<int>(date.year())) * 12 +
           static_cast<std::int64_t>(static_cast<unsigned>(date.month())) - 1;
}

bool IsPlayRecord(const std::optional<platform::Json>& body) {
    if (!body || !body->is_object()) {
        return false;
    }
    for (const char* key : {"score", "character", "grade", "weapon"}) {
        if (!body->contains(key) || !(*body)[key].is_number_integer()) {
            return false;
        }
    }
    return body->contains("nickname") && (*body)["nickname"].is_string();
}

// Once per period: the account's last claim moves to `period`, and the reply pays `items`.
FakeRouteTable::Handler ClaimRoute(std::shared_ptr<FakeAccountBook> book, std::function<std::int64_t()> now,
                                   std::int64_t (*periodOf)(std::int64_t),
                                   std::int64_t FakeAccountBook::Account::*lastClaim, std::int32_t items) {
    return [book = std::move(book), now = std::move(now), periodOf, lastClaim,
            items](const FakeRequest& request) {
        const std::int64_t period = periodOf(now());
        bool paid = false;
        if (!book->UpdateByToken(request.BearerToken(), [&](FakeAccountBook::Account& account) {
                paid = account.*lastClaim != period;
                account.*lastClaim = period;
            })) {
            return Unknown();
        }
        platform::Json reply = platform::Json::object();
        reply["status"] = paid ? "ok" : "already_received";
        if (paid) {
            reply["item_count"] = items;
        }
        return FakeReply::Json(200, platform::JsonDump(reply));
    };
}

}  // namespace

void AddArcadeRoutes(FakeRouteTable& routes, std::shared_ptr<FakeAccountBook> book,
                     std::function<std::int64_t()> serverNow, ArcadeRewards rewards) {
    routes.On("POST", "/api/arcade/record", [book, serverNow](const FakeRequest& request) {
        if (!book->FindByToken(request.BearerToken())) {
            return Unknown();
        }
        if (!IsPlayRecord(platform::JsonParse(request.body))) {
            return FakeReply::Json(400, AccountErrorBody("400", "bad request body"));
        }
        const std::int64_t today = UtcDay(serverNow());
        std::int32_t plays = 0;
        book->UpdateByToken(request.BearerToken(), [&](FakeAccountBook::Account& account) {
            if (account.arcadePlayDay != today) {
                account.arcadePlayDay = today;
                account.arcadePlayCount = 0;
            }
            plays = ++account.arcadePlayCount;
        });
        return FakeReply::Json(200, R"({"play_count":)" + std::to_string(plays) + "}");
    });
    routes.On("POST", "/api/arcade/day_reward",
              ClaimRoute(book, serverNow, &UtcDay, &FakeAccountBook::Account::arcadeDayRewardDay,
                         rewards.dayItems));
    routes.On("POST", "/api/arcade/season_reward",
              ClaimRoute(book, serverNow, &UtcSeason, &FakeAccountBook::Account::arcadeSeasonRewardSeason,
                         rewards.seasonItems));
}

bool IsPublisherServiceRequest(const FakeRequest& request) {
    return request.method == "GET" && request.path == kServicePath;
}

void AddPublisherServiceRoute(FakeRouteTable& routes) {
    routes.On("GET", kServicePath, [](const FakeRequest& request) {
        const std::string key = request.QueryValue("key").value_or("");
        const bool known = key.size() == 32 && std::all_of(key.begin(), key.end(), [](unsigned char c) {
                               return std::isxdigit(c) != 0;
                           });
        if (!known) {
            return FakeReply::Json(200, R"({"status":"invalid_key"})");
        }
        return FakeReply::Json(
            200, R"({"status":"ok","update":false,"block":false,"crosspromotion":null,"banner":[]})");
    });
}

}  // namespace campz::fake
