/*
 * Turns the arcade host's JSON replies into game data: ReadArcadeInit writes into the arcade
 * record, and ReadRanking hands entries to callbacks. The helpers check one part each and report
 * the path of the first value of the wrong kind, which the public readers pass straight back to
 * the caller. Values are applied as they are read and not rolled back, so an incomplete reading
 * can leave a record partly updated.
 */
#include "world_map/arcade/ArcadeReply.h"

#include <cstdint>
#include <utility>

#include "platform/Log.h"
#include "platform/text/Json.h"

namespace {

using platform::Json;

ArcadeReading StopAt(std::string field) {
    return ArcadeReading{std::move(field)};
}

// A JSON integer as the arcade servers mean it: read as 64 bits, kept to its low 32. A number with a
// decimal point or an exponent is not one.
std::optional<int32_t> Int32Of(const Json& value) {
    // Tested first because is_number_integer is true for unsigned values too. Large values wrap:
    // 4294967301 becomes 5 and 4294967295 becomes -1.
    if (value.is_number_unsigned()) {
        return static_cast<int32_t>(static_cast<uint32_t>(value.get<uint64_t>()));
    }
    if (value.is_number_integer()) {
        return static_cast<int32_t>(static_cast<uint32_t>(value.get<int64_t>()));
    }
    return std::nullopt;
}

// The reward words; another word leaves the state as it was.
std::optional<int32_t> RewardState(const std::string& word) {
    if (word == "none") {
        // The numbers here and below must match kNotEarned, kClaimable and kClaimed of
        // ArcadeRewardState, which the reward panels compare with.
        return 0;
    }
    if (word == "ready") {
        return 1;
    }
    if (word == "complete") {
        return 2;
    }
    return std::nullopt;
}

// Folds bad JSON and a top level that is no object into one empty result, which both readers
// report as "body".
std::optional<Json> ObjectBody(std::string_view body) {
    std::optional<Json> reply = platform::JsonParse(body);
    if (!reply || !reply->is_object()) {
        return std::nullopt;
    }
    return reply;
}

ArcadeReading ReadSeason(const Json& season, ArcadeInfo& info) {
    if (!season.is_object()) {
        return StopAt("season");
    }
    for (const auto& [key, value] : season.items()) {
        // Unknown keys are skipped before their value is looked at, so a string or an object under
        // one of them does not stop the reading.
        if (key != "round" && key != "second") {
            continue;
        }
        const std::optional<int32_t> number = Int32Of(value);
        if (!number) {
            return StopAt("season." + key);
        }
        if (key == "round") {
            info.countSeason = *number;
        } else {
            // The clamp follows the cut to 32 bits, so 4294967295, read as -1, is also stored as
            // 0.
            info.seasonLeftTime = *number < 0 ? 0 : *number;
        }
    }
    return {};
}

// "status" into the state; "count" into the day's plays when countPlay is given.
ArcadeReading ReadReward(const std::string& name, const Json& reward, int32_t& state, int32_t* countPlay) {
    if (!reward.is_object()) {
        return StopAt(name);
    }
    for (const auto& [key, value] : reward.items()) {
        if (key == "status") {
            if (!value.is_string()) {
                return StopAt(name + ".status");
            }
            if (const std::optional<int32_t> mapped = RewardState(value.get<std::string>())) {
                state = *mapped;
            }
        } else if (key == "count" && countPlay != nullptr) {
            // Reached only for the daily reward. The season reward passes a null countPlay, so a
            // "count" there is ignored whatever its kind.
            const std::optional<int32_t> number = Int32Of(value);
            if (!number) {
                return StopAt(name + ".count");
            }
            *countPlay = *number;
        }
    }
    return {};
}

ArcadeReading ReadWeapon(const Json& value, ArcadeInfo& info) {
    const std::optional<int32_t> weapon = Int32Of(value);
    if (!weapon) {
        return StopAt("weapon");
    }
    if (*weapon < 0 || *weapon > 3) {
        platform::Log::Warning("[ArcadeReply] the season's weapon " + std::to_string(*weapon) +
                               " is not a weapon type; the old one stays");
        // An empty reading counts as complete, so the keys after a weapon out of range are still
        // applied.
        return {};
    }
    info.weaponType = *weapon;
    return {};
}

// One ranking entry; the dotted path of the field that broke the rules otherwise.
std::optional<RankItemInfo> ReadEntry(const Json& entry, const std::string& name, std::string& stoppedAt) {
    if (!entry.is_object()) {
        stoppedAt = name;
        return std::nullopt;
    }
    RankItemInfo item;
    // Pairs each key with the member it fills. The fields are checked in this order, so when
    // several are bad, the path names the first one listed here, not the first in the reply.
    const std::pair<const char*, int32_t*> integers[] = {{"rank", &item.rank},
                                                         {"character", &item.playerID},
                                                         {"grade", &item.playerGrade},
                                                         {"score", &item.score}};
    for (const auto& [key, field] : integers) {
        const auto found = entry.find(key);
        // A missing key and a value of the wrong kind both end up as no number, and so give the
        // same path.
        const std::optional<int32_t> number = found != entry.end() ? Int32Of(*found) : std::nullopt;
        if (!number) {
            stoppedAt = name + "." + key;
            return std::nullopt;
        }
        *field = *number;
    }
    const auto nickname = entry.find("nickname");
    if (nickname == entry.end() || !(nickname->is_string() || nickname->is_null())) {
        stoppedAt = name + ".nickname";
        return std::nullopt;
    }
    // A null nickname is valid and leaves nickName as RankItemInfo sets it up.
    if (nickname->is_string()) {
        item.nickName = nickname->get<std::string>();
    }
    return item;
}

}  // namespace

ArcadeReading ReadArcadeInit(std::string_view body, ArcadeInfo& info) {
    const std::optional<Json> reply = ObjectBody(body);
    if (!reply) {
        return StopAt("body");
    }
    for (const auto& [key, value] : reply->items()) {
        // Starts out complete, so a key that matches no branch passes the check below.
        ArcadeReading reading;
        if (key == "season") {
            reading = ReadSeason(value, info);
        } else if (key == "reward_season") {
            reading = ReadReward(key, value, info.stateReceiveSeasonReward, nullptr);
        } else if (key == "reward_day") {
            // The key doubles as the name in the path, as in "reward_day.count".
            reading = ReadReward(key, value, info.stateReceiveDailyReward, &info.countPlay);
        } else if (key == "weapon") {
            reading = ReadWeapon(value, info);
        }
        if (!reading.complete()) {
            return reading;
        }
    }
    return {};
}

ArcadeReading ReadRanking(std::string_view body, const std::function<void(const RankItemInfo&)>& onEntry,
                          const std::function<void(const std::optional<RankItemInfo>&)>& onPlayer) {
    const std::optional<Json> reply = ObjectBody(body);
    if (!reply) {
        return StopAt("body");
    }
    const auto total = reply->find("total");
    if (total == reply->end() || !total->is_array()) {
        return StopAt("total");
    }
    std::string stoppedAt;
    for (std::size_t i = 0; i < total->size(); ++i) {
        const std::optional<RankItemInfo> entry =
            ReadEntry((*total)[i], "total[" + std::to_string(i) + "]", stoppedAt);
        if (!entry) {
            return StopAt(stoppedAt);
        }
        // Delivered before the next entry is checked: if total[2] is bad, the callback has already
        // received entries 0 and 1.
        onEntry(*entry);
    }
    const auto player = reply->find("player");
    if (player == reply->end() || player->is_null()) {
        onPlayer(std::nullopt);
        return {};
    }
    const std::optional<RankItemInfo> entry = ReadEntry(*player, "player", stoppedAt);
    if (!entry) {
        return StopAt(stoppedAt);
    }
    // onPlayer is called at most once and after all the entries, so its call tells the receiver
    // that the ranking was read to the end.
    onPlayer(entry);
    return {};
}
