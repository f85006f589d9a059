#include "tools/fake_server/FakeGiftRoutes.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "platform/text/Json.h"
#include "tools/fake_server/FakeAccountRoutes.h"

namespace campz::fake {

namespace {

using Account = FakeAccountBook::Account;
using Gift = FakeAccountBook::Gift;
using platform::Json;

constexpr std::int64_t kDay = 86'400;

FakeReply Unknown() {
    return FakeReply::Json(401, AccountErrorBody("401", "unknown token"));
}

FakeReply Status(const char* status) {
    return FakeReply::Json(200, platform::JsonDump(Json{{"status", status}}));
}

void GiveStartingGifts(Account& account, std::int64_t now) {
    if (!account.giftsGiven) {
        account.giftsGiven = true;
        for (Gift& gift : StartingGifts(account.uid, now)) {
            account.gifts.push_back(std::move(gift));
        }
    }
}

std::int32_t SecondsLeft(const Gift& gift, std::int64_t now) {
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(gift.expireAt - now, std::numeric_limits<std::int32_t>::max()));
}

Json Listed(const Gift& gift, std::int64_t now) {
    Json entry = Json::object();
    entry["uid"] = gift.uid;
    entry["item_code"] = gift.item_code;
    entry["message"] = gift.message ? Json(*gift.message) : Json(nullptr);
    entry["item_count"] = gift.item_count;
    entry["expire_sec"] = SecondsLeft(gift, now);
    return entry;
}

// The uid of a claim body; nothing for a body that is not {"uid": a text that is not empty}.
std::optional<std::string> ClaimedUid(const std::string& body) {
    const std::optional<Json> parsed = platform::JsonParse(body);
    if (!parsed || !parsed->is_object()) {
        return std::nullopt;
    }
    const auto uid = parsed->find("uid");
    if (uid == parsed->end() || !uid->is_string() || uid->get<std::string>().empty()) {
        return std::nullopt;
    }
    return uid->get<std::string>();
}

}  // namespace

std::vector<Gift> StartingGifts(const std::string& accountUid, std::int64_t now) {
    return {
        {accountUid + "-gift-1", "S_BULLET", std::string("GiftBox_Message_Welcome"), 100, now + 7 * kDay,
         false},
        {accountUid + "-gift-2", "SURVIVOR_ID", std::nullopt, 12, now + 3 * kDay, false},
        {accountUid + "-gift-3", "EXP_X2", std::nullopt, 30, now + kDay, false},
    };
}

void AddGiftRoutes(FakeRouteTable& routes, std::shared_ptr<FakeAccountBook> book,
                   std::function<std::int64_t()> serverNow) {
    routes.On("GET", "/api/gifts", [book, serverNow](const FakeRequest& request) {
        const std::int64_t now = serverNow();
        Json gifts = Json::array();
        if (!book->UpdateByToken(request.BearerToken(), [&](Account& account) {
                GiveStartingGifts(account, now);
                for (const Gift& gift : account.gifts) {
                    if (!gift.claimed && gift.expireAt > now) {
                        gifts.push_back(Listed(gift, now));
                    }
                }
            })) {
            return Unknown();
        }
        Json reply = Json::object();
        reply["status"] = "ok";
        reply["gifts"] = std::move(gifts);
        return FakeReply::Json(200, platform::JsonDump(reply));
    });
    routes.On("POST", "/api/gifts/claim", [book, serverNow](const FakeRequest& request) {
        if (!book->FindByToken(request.BearerToken())) {
            return Unknown();
        }
        const std::optional<std::string> uid = ClaimedUid(request.body);
        if (!uid) {
            return FakeReply::Json(400, AccountErrorBody("400", "bad request body"));
        }
        const std::int64_t now = serverNow();
        std::optional<Gift> paid;
        const char* refusal = "not_found";
        book->UpdateByToken(request.BearerToken(), [&](Account& account) {
            GiveStartingGifts(account, now);
            const auto gift = std::find_if(account.gifts.begin(), account.gifts.end(),
                                           [&](const Gift& held) { return held.uid == *uid; });
            if (gift == account.gifts.end() || gift->expireAt <= now) {
                return;
            }
            if (gift->claimed) {
                refusal = "claimed";
                return;
            }
            gift->claimed = true;
            paid = *gift;
        });
        if (!paid) {
            return Status(refusal);
        }
        Json reply = Json::object();
        reply["status"] = "ok";
        reply["uid"] = paid->uid;
        reply["item_code"] = paid->item_code;
        reply["item_count"] = paid->item_count;
        return FakeReply::Json(200, platform::JsonDump(reply));
    });
}

}  // namespace campz::fake
