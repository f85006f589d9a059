#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game_state/records/PlayerInfo.h"

// The recruiting rules shared by the search panel and the hire list: the tier tables of the caps-priced
// slots and of the bullet slot, the pick of a survivor of a tier, the prices, and a new candidate.
//
// Every draw goes through the engine's random source, slot by slot in the order tier, survivor, stats.
struct RecruitRules {
    static constexpr int32_t kSlotCount = 6;
    static constexpr int32_t kBulletSlot = kSlotCount - 1;
    // A tier draw is uniform over 1 to 9999.
    static constexpr int32_t kFirstDraw = 1;
    static constexpr int32_t kDrawEnd = 10000;
    // Bullets a search costs once the day's free one is used.
    static constexpr int32_t kSearchPrice = 100;

    // The tier of a caps-priced slot for a draw: 1 up to 7000, 2 up to 9000, 3 up to 9600, 4 up to 9900,
    // else 5.
    static int32_t NormalTier(int32_t draw);
    // The tier of the bullet slot for a draw: 4 up to 7000, else 5.
    static int32_t BulletTier(int32_t draw);
    // The tier of the hire list's bullet card for a draw: 3 up to 8000, 4 up to 9500, else 5.
    static int32_t HireBulletTier(int32_t draw);
    // A uniform draw of 1 to 9999.
    static int32_t DrawTierRoll();
    // The candidate's price in caps, or in bullets for the bullet slot; none for a tier the table lacks
    // (bullet prices start at tier 3).
    static std::optional<int32_t> Price(bool bulletMode, int32_t tier);

    // A tier for a caps-priced slot, and for the bullet slot (tier 5 without a draw on the first search
    // ever).
    static int32_t DrawNormalTier();
    static int32_t DrawBulletTier(bool firstSearch);
    // A survivor id of the tier among the rows that may be recruited (get_type 0), uniformly; none when
    // the tier has no such row.
    static std::optional<int32_t> DrawSurvivor(int32_t tier);
    // A candidate of that survivor: grade 0, level 1, weapon level 1, empty item slots, no serum, not
    // away, no unique id, with its upkeep and weapon stats rolled and its skills built.
    static PlayerInfo Candidate(int32_t id, int32_t tier, bool bulletMode);

    // A full roll of six candidates, the last one bullet-priced; a tier without survivors leaves its
    // slot empty.
    static std::array<std::optional<PlayerInfo>, kSlotCount> Roll(bool firstSearch);
    // The reveal order: a uniform permutation of the slot indices, drawn after the roll.
    static std::array<int32_t, kSlotCount> RevealOrder();
};
