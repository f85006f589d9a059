#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "camp/rules/ItemState.h"

// The missions panel's arithmetic, without widgets: a row's progress and state, the progress text and bar,
// and the order of the levelled rows.
class MissionRules {
public:
    // Levels of an achievement; a row past its last level is finished.
    static constexpr int32_t kMaxLevel = 5;
    // Bullets a daily mission pays.
    static constexpr int32_t kDailyReward = 10;
    // A row's target and reward before it is filled.
    static constexpr int32_t kUnsetTarget = 10;

    // A daily row's progress: its counter since the draw, at most the target; a claimed one shows its
    // target.
    static int32_t DailyCount(int32_t counter, int32_t startCount, int32_t target, bool complete);
    static ItemState DailyState(int32_t count, int32_t target, bool complete);
    // A levelled row at the level (0 to 4 running, kMaxLevel finished).
    static ItemState LevelledState(int32_t count, int32_t target, int32_t level);

    // "count/target".
    static std::string Progress(int32_t count, int32_t target);
    // The bar's fill, 0 to 1; full for a target of 0 or less.
    static float Fill(int32_t count, int32_t target);

    // The rows' positions in their new order: claimable, then running, then finished, each in index
    // order; none (the order stays) when no row is claimable and none finished.
    static std::optional<std::vector<std::size_t>> Order(const std::vector<ItemState>& states);
};
