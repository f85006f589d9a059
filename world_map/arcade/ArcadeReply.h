#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game_state/records/ArcadeInfo.h"
#include "world_map/arcade/RankItemInfo.h"

// How far a reply was read: to its end, or up to the field whose value was of the wrong kind. Whatever
// was applied before that field stays applied; nothing after it is.
struct ArcadeReading {
    // The field the reading stopped at, as a dotted path ("season.round", "total[2].score"); "body"
    // when the body is not JSON or its top level is not an object. Nothing when it read to the end.
    std::optional<std::string> stoppedAt;

    bool complete() const { return !stoppedAt.has_value(); }
};

// Reads the season-init reply into the arcade record, field by field in the order the reply gives them:
// "season" {"round" → countSeason, "second" → seasonLeftTime}, "reward_season" {"status"} and
// "reward_day" {"status", "count" → countPlay} ("none" 0, "ready" 1, "complete" 2; another word leaves
// the state), and "weapon" → weaponType. Integers must be JSON integers and keep their low 32 bits. A
// weapon outside 0–3 keeps the old one (logged) and a negative time left is written as 0; the reading
// goes on after both. Keys it does not know, "status" among them, are passed over.
ArcadeReading ReadArcadeInit(std::string_view body, ArcadeInfo& info);

// Reads a ranking reply: each entry of "total" in order goes to onEntry, then "player" to onPlayer (an
// entry, or nothing when "player" is null or absent: not ranked). An entry is an object of the integers
// "rank", "character", "grade" and "score" and "nickname", a string or null. A missing "total" or an
// entry that breaks these rules stops the reading there: the entries before it were delivered, onPlayer
// is not called.
ArcadeReading ReadRanking(std::string_view body, const std::function<void(const RankItemInfo&)>& onEntry,
                          const std::function<void(const std::optional<RankItemInfo>&)>& onPlayer);
