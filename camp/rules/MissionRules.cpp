/*
 * Works out a mission row's progress count, derives its state, text and bar from that count and
 * its target, and sorts the rows by their states. Nothing is stored between calls, so each result
 * depends on the arguments alone. A claimed daily row and a levelled row at the last level are
 * finished whatever their count.
 */
#include "camp/rules/MissionRules.h"

#include <algorithm>
#include <array>

int32_t MissionRules::DailyCount(int32_t counter, int32_t startCount, int32_t target, bool complete) {
    if (complete) {
        return target;
    }
    // Subtracted in 64 bits because the difference can leave the int32_t range; the clamp brings
    // it back before the cast. Counter 7 from start 3 gives 4, and a counter below its start stays
    // negative.
    const int64_t progress = int64_t{counter} - startCount;
    return static_cast<int32_t>(std::clamp<int64_t>(progress, INT32_MIN, target));
}

ItemState MissionRules::DailyState(int32_t count, int32_t target, bool complete) {
    if (complete) {
        return ItemState::finish;
    }
    return count < target ? ItemState::disable : ItemState::enable;
}

ItemState MissionRules::LevelledState(int32_t count, int32_t target, int32_t level) {
    if (level >= kMaxLevel) {
        return ItemState::finish;
    }
    return count >= target ? ItemState::enable : ItemState::disable;
}

std::string MissionRules::Progress(int32_t count, int32_t target) {
    return std::to_string(count) + "/" + std::to_string(target);
}

float MissionRules::Fill(int32_t count, int32_t target) {
    // Tested first so that the division below never sees a zero target.
    if (target <= 0) {
        return 1.f;
    }
    return std::clamp(static_cast<float>(count) / static_cast<float>(target), 0.f, 1.f);
}

std::optional<std::vector<std::size_t>> MissionRules::Order(const std::vector<ItemState>& states) {
    const bool moves = std::any_of(states.begin(), states.end(),
                                   [](ItemState state) { return state != ItemState::disable; });
    if (!moves) {
        return std::nullopt;
    }
    std::vector<std::size_t> order;
    // One pass per group keeps index order within it: disable, finish, enable gives 2, 0, 1.
    for (const ItemState group : std::array{ItemState::enable, ItemState::disable, ItemState::finish}) {
        for (std::size_t position = 0; position < states.size(); ++position) {
            if (states[position] == group) {
                order.push_back(position);
            }
        }
    }
    return order;
}
