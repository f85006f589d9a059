#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "camp/book/BookItemState.h"

class World;
class playerbook_tableRow;

// The survivor book's rules: what a page counts as held, how it looks for its saved state, where it stands
// in the list, the collection milestones and the cooldown label.
struct BookRules {
    static constexpr int32_t kNoSurvivor = -1;
    static constexpr std::size_t kPlaces = 4;
    // The saved state of a page: never completed, claimable, claimed and cooling down.
    static constexpr int32_t kSavedIncomplete = 0;
    static constexpr int32_t kSavedClaimable = 1;
    static constexpr int32_t kSavedCooling = 2;
    static constexpr std::string_view kCooldownKeyPrefix = "startTime_BookItem_";
    // Every 10 distinct survivors held pay 100 bullets; the bar runs over the 80 survivors on the pages.
    static constexpr int32_t kMilestoneStep = 10;
    static constexpr int32_t kMilestoneBullets = 100;
    static constexpr int32_t kBookSurvivors = 80;
    static constexpr std::size_t kMarkers = 10;

    struct Held {
        int32_t held = 0;
        int32_t listed = 0;

        bool complete() const { return held == listed; }
    };

    // The survivor ids of a page's four places, -1 for an empty one.
    static std::array<int32_t, kPlaces> Places(const playerbook_tableRow& page);
    static Held Count(const World& world, const playerbook_tableRow& page);
    // The look of a page: disable unless complete, then wait for a cooling save, enable otherwise.
    static BookItemState StateOf(const Held& held, int32_t saved);
    // The list's groups, shown in this order: claimable 0, cooling 1, then incomplete pages with 3, 2, 1
    // and 0 held as 2 to 5.
    static int32_t SortGroup(BookItemState state, int32_t held);
    static constexpr int32_t kSortGroups = 6;

    // The held count the next milestone needs.
    static int32_t MilestoneTarget(int32_t claimed);
    // The share of the book's survivors held; past 1 when the survivors no page lists count too.
    static float MilestoneRate(int32_t held);
    // The markers lit for a rate: one per whole tenth.
    static int32_t ActiveMarkers(float rate);

    // The cooldown label's "hour" and "min" for the minutes left, cut to whole minutes.
    struct Countdown {
        int64_t hour = 0;
        int64_t min = 0;
    };
    static Countdown CooldownLabel(double minutesLeft);
    static std::string CooldownKey(int32_t bookId);
};
