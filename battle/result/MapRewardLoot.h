#pragma once

#include <cstdint>
#include <vector>

#include "battle/result/MapRewardItemData.h"

// The loot rules that every roll of a map's reward table shares (the victory boxes and the camp's
// dispatch result): the table by the map id's hundreds, the candidates of one map, the pick of a loot
// draw, the half-open amount draw, the serum skip and the search-level step.
class MapRewardLoot {
public:
    // A loot draw: 1 up to but not 10000.
    static constexpr int32_t kFirstRate = 1;
    static constexpr int32_t kRateEnd = 10000;
    static constexpr int32_t kSerumItem = 107;
    // Serum is not rolled while more than this much is held.
    static constexpr int32_t kSerumSkipAbove = 5;

    static constexpr bool SkipsSerum(int32_t serumHeld) { return serumHeld > kSerumSkipAbove; }

    // The columns every reward row shares (loot, fixed and tutorial rows alike); the roll slice stays 0..0.
    template <class Row>
    static MapRewardItemData EntryOf(const Row& row) {
        MapRewardItemData entry;
        entry.item_name = row._item_name;
        entry.img_index = row._img_index;
        entry.item_id = row._item_id;
        entry.count_min = row._count_min;
        entry.count_max = row._count_max;
        return entry;
    }
    // Every loot row of the map, in table order, with its slice of the draw; the `_hell` twins with hell.
    static std::vector<MapRewardItemData> Candidates(int32_t mapID, bool hell);
    // The first candidate whose slice holds the rate, or null.
    static const MapRewardItemData* Find(const std::vector<MapRewardItemData>& candidates, int32_t rate);
    // Some candidate other than a skipped serum has a slice that a loot draw can reach.
    static bool AnyDrawable(const std::vector<MapRewardItemData>& candidates, bool skipSerum);
    // A loot draw from the engine's random source.
    static int32_t DrawRate();
    // The amount of a piece: count_min up to but not count_max (count_min for equal bounds).
    static int32_t DrawCount(const MapRewardItemData& entry);
    // count x (level x 0.1 + 1), truncated in single precision; unchanged at level 0.
    static int32_t ByLevel(int32_t count, int32_t level);
    // Everything but the battle book and the badges grows with the vehicle.
    static bool TakesVehicleBonus(int32_t itemID);
};
