/*
 * Runs the weekly arcade: it stores plays in the account book, works out the season from the
 * clock, pays the daily and season rewards once each, and ranks best scores. Nothing is reset by a
 * timer; a stored day or round that differs from the current one simply counts as old. The game's
 * own routes identify the player by bearer token and change accounts inside UpdateByToken, so each
 * check and its change happen under one lock. The publisher's routes use a service key instead and
 * share the ranking code, but name no player.
 */
#include "tools/fake_server/FakeArcadeRoutes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/Json.h"
#include "platform/text/NumberText.h"
#include "tools/fake_server/FakeAccountRoutes.h"

namespace campz::fake {

namespace {

using Account = FakeAccountBook::Account;
using ArcadeRecord = FakeAccountBook::ArcadeRecord;
using platform::Json;

constexpr const char* kServicePath = "/velkrast/v1/service/init";
constexpr const char* kPublisherRankPath = "/velkrast/v1/arcade/world_rank";

FakeReply Unknown() {
    return FakeReply::Json(401, AccountErrorBody("401", "unknown token"));
}

// Rounds towards negative infinity, where C++ division rounds towards zero. FloorDiv(-1, 86400)
// has quotient 0 and remainder -1 with differing signs, so it gives -1: the last second of 1969
// belongs to day -1, not to day 0. The divisor must not be zero.
std::int64_t FloorDiv(std::int64_t value, std::int64_t by) {
    const std::int64_t quotient = value / by;
    return (value % by != 0 && (value < 0) != (by < 0)) ? quotient - 1 : quotient;
}

std::int64_t UtcDay(std::int64_t unixSeconds) {
    return FloorDiv(unixSeconds, 86'400);
}

// Takes only a JSON integer that fits 32 bits; 3.0, "3" and 2147483648 all give nothing, so no
// value is rounded or cut short.
std::optional<std::int32_t> Int32Field(const Json& body, const char* key) {
    const auto found = body.find(key);
    if (found == body.end() || !found->is_number_integer()) {
        return std::nullopt;
    }
    // The parser holds non-negative integers as unsigned. They are compared as such, because a
    // value above the signed 64-bit range would turn negative when read as int64.
    if (found->is_number_unsigned()) {
        const auto value = found->get<std::uint64_t>();
        return value <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                   ? std::optional(static_cast<std::int32_t>(value))
                   : std::nullopt;
    }
    const auto value = found->get<std::int64_t>();
    return value >= std::numeric_limits<std::int32_t>::min() &&
                   value <= std::numeric_limits<std::int32_t>::max()
               ? std::optional(static_cast<std::int32_t>(value))
               : std::nullopt;
}

// The play record of the body, in the given round; nothing for a body that is not one.
std::optional<ArcadeRecord> PlayRecord(const std::optional<Json>& body, std::int64_t round) {
    if (!body || !body->is_object()) {
        return std::nullopt;
    }
    ArcadeRecord record;
    record.round = round;
    // Pairs each member name with the place in the record it fills, so the loop below treats the
    // four alike. A single missing or unfit member rejects the whole play.
    const std::array<std::pair<const char*, std::int32_t*>, 4> fields{{{"score", &record.score},
                                                                       {"character", &record.character},
                                                                       {"grade", &record.grade},
                                                                       {"weapon", &record.weapon}}};
    for (const auto& [key, field] : fields) {
        const std::optional<std::int32_t> value = Int32Field(*body, key);
        if (!value) {
            return std::nullopt;
        }
        *field = *value;
    }
    const auto nickname = body->find("nickname");
    if (nickname == body->end() || !nickname->is_string()) {
        return std::nullopt;
    }
    // May be empty; only its being a text is required.
    record.nickname = nickname->get<std::string>();
    return record;
}

enum class Reward { Day, Season };

// The stored count belongs to the stored day. After midnight UTC the days differ and it reads as
// 0, though the account still holds yesterday's number until the next play.
std::int32_t PlaysOn(const Account& account, std::int64_t day) {
    return account.arcadePlayDay == day ? account.arcadePlayCount : 0;
}

// "none", "ready" or "complete".
std::string RewardState(const Account& account, Reward reward, std::int64_t now) {
    if (reward == Reward::Day) {
        const std::int64_t today = UtcDay(now);
        // Tested before the plays, so a claimed reward stays "complete" for the rest of the day
        // however many plays follow.
        if (account.arcadeDayRewardDay == today) {
            return "complete";
        }
        return PlaysOn(account, today) >= kDailyRewardPlays ? "ready" : "none";
    }
    // The season reward is earned in one round and claimed in the next. In round 5 it needs a
    // record from round 4, and claiming stores 5, so round 6 starts unclaimed and looks for a
    // record from round 5. A reward left unclaimed for a whole round is gone.
    const std::int64_t round = ArcadeSeason::At(now).round;
    if (account.arcadeSeasonRewardSeason == round) {
        return "complete";
    }
    const bool playedBefore =
        std::any_of(account.arcadeRecords.begin(), account.arcadeRecords.end(),
                    [round](const ArcadeRecord& record) { return record.round == round - 1; });
    return playedBefore ? "ready" : "none";
}

// Must store the same day or round that RewardState compares with, or a claimed reward would show
// as ready again.
void MarkClaimed(Account& account, Reward reward, std::int64_t now) {
    if (reward == Reward::Day) {
        account.arcadeDayRewardDay = UtcDay(now);
    } else {
        account.arcadeSeasonRewardSeason = ArcadeSeason::At(now).round;
    }
}

// Pays while the reward is ready, and marks it claimed.
FakeRouteTable::Handler ClaimRoute(std::shared_ptr<FakeAccountBook> book, std::function<std::int64_t()> now,
                                   Reward reward, std::int32_t items) {
    return [book = std::move(book), now = std::move(now), reward, items](const FakeRequest& request) {
        // Read once, so the check and the mark fall in the same day and round even when the
        // request straddles midnight.
        const std::int64_t at = now();
        std::string state;
        // The state is read and the claim marked in one update under the book's lock, so of two
        // claims arriving together one is paid and the other sees "complete". The state text is
        // carried out of the callback to build the reply afterwards.
        if (!book->UpdateByToken(request.BearerToken(), [&](Account& account) {
                state = RewardState(account, reward, at);
                if (state == "ready") {
                    MarkClaimed(account, reward, at);
                }
            })) {
            return Unknown();
        }
        Json reply = Json::object();
        if (state == "ready") {
            reply["status"] = "ok";
            reply["item_count"] = items;
        } else {
            // A refused claim is still answered with HTTP 200; the status text tells the two
            // refusals apart.
            reply["status"] = state == "complete" ? "already_received" : "not_ready";
        }
        return FakeReply::Json(200, platform::JsonDump(reply));
    };
}

Json Entry(std::size_t rank, const ArcadeRecord& record) {
    Json entry = Json::object();
    entry["rank"] = rank;
    entry["character"] = record.character;
    entry["grade"] = record.grade;
    entry["nickname"] = record.nickname;
    entry["score"] = record.score;
    return entry;
}

// Each account's best record among those the filter takes (the first of equal scores), best first;
// accounts of equal scores keep the book's order. `playerUid` names the account whose entry is "player".
Json Ranking(const std::vector<Account>& accounts, const std::function<bool(const ArcadeRecord&)>& takes,
             const std::string& playerUid) {
    // Points into the accounts passed in, so it is good only during this call; the entries copy
    // what they need into the reply.
    struct Best {
        const Account* account;
        const ArcadeRecord* record;
    };
    std::vector<Best> bests;
    for (const Account& account : accounts) {
        const ArcadeRecord* best = nullptr;
        for (const ArcadeRecord& record : account.arcadeRecords) {
            // Strictly greater, so the earlier of two equal scores stays the best.
            if (takes(record) && (best == nullptr || record.score > best->score)) {
                best = &record;
            }
        }
        if (best != nullptr) {
            bests.push_back({&account, best});
        }
    }
    // A plain sort could swap accounts of equal scores from one request to the next; the stable
    // one keeps them in the book's order. Equal scores still get different ranks, such as 1 and 2.
    std::stable_sort(bests.begin(), bests.end(),
                     [](const Best& a, const Best& b) { return a.record->score > b.record->score; });
    Json reply = Json::object();
    reply["status"] = "ok";
    reply["total"] = Json::array();
    // Stays null when the player has no record the filter takes, or when no player was named.
    reply["player"] = nullptr;
    for (std::size_t i = 0; i < bests.size(); ++i) {
        // Only the listing is cut at this length. The loop runs on through the rest, so a player
        // ranked below it still gets an entry with the true rank.
        if (i < kRankingLength) {
            reply["total"].push_back(Entry(i + 1, *bests[i].record));
        }
        if (!playerUid.empty() && bests[i].account->uid == playerUid) {
            reply["player"] = Entry(i + 1, *bests[i].record);
        }
    }
    return reply;
}

std::function<bool(const ArcadeRecord&)> WithWeapon(std::int32_t weapon) {
    return [weapon](const ArcadeRecord& record) { return record.weapon == weapon; };
}

// Gives nothing for a missing value, text that is not a 32-bit integer, or a number outside 0 to
// 3; callers treat the three alike.
std::optional<std::int32_t> WeaponOf(const std::optional<std::string>& text) {
    const std::optional<std::int32_t> weapon = text ? platform::NumberText::ParseInt32(*text) : std::nullopt;
    return weapon && *weapon >= 0 && *weapon <= 3 ? weapon : std::nullopt;
}

// The publisher's errors carry only a status and a message, not the envelope of the account
// routes.
FakeReply PublisherError(std::int32_t status, const char* code, const char* message) {
    Json body = Json::object();
    body["status"] = code;
    body["message"] = message;
    return FakeReply::Json(status, platform::JsonDump(body));
}

// The weapon of a best-records query that keeps the order key, uuid, weapon, offset, page.
std::optional<std::int32_t> BestRecordsWeapon(const FakeRequest& request) {
    const std::vector<std::pair<std::string, std::string>> pairs = request.QueryPairs();
    constexpr std::array<const char*, 5> kOrder{"key", "uuid", "weapon", "offset", "page"};
    // With the count and then each name in place checked, the fixed indexes used below are known
    // to exist and to hold the member meant. A repeated, extra or reordered member is refused.
    if (pairs.size() != kOrder.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < kOrder.size(); ++i) {
        if (pairs[i].first != kOrder[i]) {
            return std::nullopt;
        }
    }
    const std::optional<std::int32_t> offset = platform::NumberText::ParseInt32(pairs[3].second);
    const std::optional<std::int32_t> page = platform::NumberText::ParseInt32(pairs[4].second);
    // The uuid only has to be present, the offset may be any 32-bit integer, and pages count from
    // 1.
    if (pairs[1].second.empty() || !offset || !page || *page < 1) {
        return std::nullopt;
    }
    return WeaponOf(pairs[2].second);
}

}  // namespace

ArcadeSeason ArcadeSeason::At(std::int64_t unixSeconds) {
    // At kFirstMonday itself this is 0, giving round 1, weapon 0 and the full kLength left. One
    // second earlier it is -1, giving round 0 with 1 second left. Rounding towards zero would put
    // both moments in round 1.
    const std::int64_t weeks = FloorDiv(unixSeconds - kFirstMonday, kLength);
    ArcadeSeason season;
    season.round = weeks + 1;
    season.secondsLeft = kFirstMonday + (weeks + 1) * kLength - unixSeconds;
    // The weapon changes each round in a cycle of four: round 6 gives 5 % 4 = 1. The remainder of
    // a negative number is negative in C++, so 4 is added and the remainder taken again; round 0
    // gives -1, then 3.
    season.weapon = static_cast<std::int32_t>(((season.round - 1) % 4 + 4) % 4);
    return season;
}

bool IsServiceKeyText(std::string_view key) {
    // Digits may be in either case. The character is taken as unsigned because isxdigit is
    // undefined for negative values other than EOF.
    return key.size() == 32 &&
           std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

void AddArcadeRoutes(FakeRouteTable& routes, std::shared_ptr<FakeAccountBook> book,
                     std::function<std::int64_t()> serverNow, ArcadeRewards rewards) {
    routes.On("GET", "/api/arcade/init", [book, serverNow](const FakeRequest& request) {
        const std::optional<Account> account = book->FindByToken(request.BearerToken());
        if (!account) {
            return Unknown();
        }
        // One reading serves the whole reply, so the round, the seconds left and both reward
        // states agree with each other.
        const std::int64_t now = serverNow();
        const ArcadeSeason season = ArcadeSeason::At(now);
        Json reply = Json::object();
        reply["status"] = "ok";
        reply["season"] = {{"round", season.round}, {"second", season.secondsLeft}};
        reply["reward_season"] = {{"status", RewardState(*account, Reward::Season, now)}};
        reply["reward_day"] = {{"status", RewardState(*account, Reward::Day, now)},
                               {"count", PlaysOn(*account, UtcDay(now))}};
        reply["weapon"] = season.weapon;
        return FakeReply::Json(200, platform::JsonDump(reply));
    });
    routes.On("GET", "/api/arcade/rank", [book, serverNow](const FakeRequest& request) {
        const std::optional<Account> account = book->FindByToken(request.BearerToken());
        if (!account) {
            return Unknown();
        }
        const std::int64_t round = ArcadeSeason::At(serverNow()).round;
        // Ranks this round's plays only, so the list starts empty with each new season. The
        // accounts are a copy that lasts until the reply has been built.
        return FakeReply::Json(
            200, platform::JsonDump(Ranking(
                     book->accounts(), [round](const ArcadeRecord& record) { return record.round == round; },
                     account->uid)));
    });
    routes.On("GET", "/api/arcade/world_rank", [book](const FakeRequest& request) {
        const std::optional<Account> account = book->FindByToken(request.BearerToken());
        if (!account) {
            return Unknown();
        }
        const std::optional<std::int32_t> weapon = WeaponOf(request.QueryValue("weapon"));
        if (!weapon) {
            return FakeReply::Json(400, AccountErrorBody("400", "weapon must be 0 to 3"));
        }
        // Covers the plays of all rounds with this weapon, unlike the season's ranking above.
        return FakeReply::Json(
            200, platform::JsonDump(Ranking(book->accounts(), WithWeapon(*weapon), account->uid)));
    });
    routes.On("POST", "/api/arcade/record", [book, serverNow](const FakeRequest& request) {
        if (!book->FindByToken(request.BearerToken())) {
            return Unknown();
        }
        const std::int64_t now = serverNow();
        // The round comes from the server's clock, not from the body, so a client cannot place a
        // play in another season.
        const std::optional<ArcadeRecord> record =
            PlayRecord(platform::JsonParse(request.body), ArcadeSeason::At(now).round);
        if (!record) {
            return FakeReply::Json(400, AccountErrorBody("400", "bad request body"));
        }
        const std::int64_t today = UtcDay(now);
        std::int32_t plays = 0;
        book->UpdateByToken(request.BearerToken(), [&](Account& account) {
            // The first play of a new UTC day starts the count afresh: after five plays yesterday,
            // today's first one reports 1.
            if (account.arcadePlayDay != today) {
                account.arcadePlayDay = today;
                account.arcadePlayCount = 0;
            }
            plays = ++account.arcadePlayCount;
            // Older rounds are kept, since the season reward looks for last round's record and the
            // weapon ranking reads them all.
            account.arcadeRecords.push_back(*record);
        });
        return FakeReply::Json(200, R"({"play_count":)" + std::to_string(plays) + "}");
    });
    // The two claims differ only in the reward they check and the number of items they report.
    // Nothing is added to the account here; the count only goes out in the reply.
    routes.On("POST", "/api/arcade/day_reward", ClaimRoute(book, serverNow, Reward::Day, rewards.dayItems));
    routes.On("POST", "/api/arcade/season_reward",
              ClaimRoute(book, serverNow, Reward::Season, rewards.seasonItems));
}

// Has the shape of the extra rule RequireKnownToken takes, so a guarded table can let these two
// requests through without a token.
bool IsPublisherRequest(const FakeRequest& request) {
    return request.method == "GET" && (request.path == kServicePath || request.path == kPublisherRankPath);
}

void AddPublisherServiceRoute(FakeRouteTable& routes) {
    routes.On("GET", kServicePath, [](const FakeRequest& request) {
        // Checks only the form of the key, not which key it is. A missing one is read as empty
        // text and fails on its length.
        if (!IsServiceKeyText(request.QueryValue("key").value_or(""))) {
            return FakeReply::Json(200, R"({"status":"invalid_key"})");
        }
        return FakeReply::Json(
            200, R"({"status":"ok","update":false,"block":false,"crosspromotion":null,"banner":[]})");
    });
}

void AddPublisherArcadeRoute(FakeRouteTable& routes, std::shared_ptr<FakeAccountBook> book,
                             std::string serviceKey) {
    routes.On(
        "GET", kPublisherRankPath, [book, serviceKey = std::move(serviceKey)](const FakeRequest& request) {
            // An absent key is an empty optional, which equals no string, so it is refused like a
            // wrong one. This comes before the query's form is looked at: a wrong key gives 403
            // even when the rest is malformed.
            if (request.QueryValue("key") != serviceKey) {
                return PublisherError(403, "invalid_key", "the service key is not known");
            }
            const std::optional<std::int32_t> weapon = BestRecordsWeapon(request);
            if (!weapon) {
                return PublisherError(400, "bad_request", "the query is key, uuid, weapon, offset and page");
            }
            // No player uid is passed, so "player" is null in this reply.
            return FakeReply::Json(200,
                                   platform::JsonDump(Ranking(book->accounts(), WithWeapon(*weapon), "")));
        });
}

}  // namespace campz::fake
