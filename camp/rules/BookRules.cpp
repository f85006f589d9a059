/*
 * Holds the survivor book's arithmetic as functions that keep no state. Count tallies a page
 * against the world, StateOf turns that tally and the saved state into a look, and SortGroup turns
 * the look into a list position.
 */
#include "camp/rules/BookRules.h"

#include <algorithm>
#include <cmath>

#include "game_state/world/World.h"
#include "tables/playerbook_table.h"

std::array<int32_t, BookRules::kPlaces> BookRules::Places(const playerbook_tableRow& page) {
    return {page._player_id_0, page._player_id_1, page._player_id_2, page._player_id_3};
}

BookRules::Held BookRules::Count(const World& world, const playerbook_tableRow& page) {
    Held count;
    for (const int32_t id : Places(page)) {
        if (id == kNoSurvivor) {
            continue;
        }
        ++count.listed;
        count.held += world.IsPlayerID(id) ? 1 : 0;
    }
    return count;
}

BookItemState BookRules::StateOf(const Held& held, int32_t saved) {
    if (!held.complete()) {
        return BookItemState::disable;
    }
    return saved == kSavedCooling ? BookItemState::wait : BookItemState::enable;
}

int32_t BookRules::SortGroup(BookItemState state, int32_t held) {
    switch (state) {
        case BookItemState::enable:
            return 0;
        case BookItemState::wait:
            return 1;
        case BookItemState::disable:
            break;
    }
    // The clamp keeps the group within 2 to 5, below kSortGroups: 3 or more held give 2, and none
    // held gives 5.
    return 2 + (3 - std::clamp(held, 0, 3));
}

int32_t BookRules::MilestoneTarget(int32_t claimed) {
    // With 2 milestones claimed the next needs 2 * 10 + 10 = 30 survivors.
    return claimed * kMilestoneStep + kMilestoneStep;
}

float BookRules::MilestoneRate(int32_t held) {
    return static_cast<float>(held) / static_cast<float>(kBookSurvivors);
}

int32_t BookRules::ActiveMarkers(float rate) {
    // Not capped at kMarkers: 100 held give a rate of 1.25 and a result of 12, so code indexing
    // markers must bound it.
    return static_cast<int32_t>(std::floor(rate / 0.1f));
}

BookRules::Countdown BookRules::CooldownLabel(double minutesLeft) {
    // The cast drops the fraction: 125.9 minutes become 125, shown as 2 hours 5 minutes.
    const auto minutes = static_cast<int64_t>(minutesLeft);
    return {minutes / 60, minutes % 60};
}

std::string BookRules::CooldownKey(int32_t bookId) {
    return std::string(kCooldownKeyPrefix) + std::to_string(bookId);
}
