#pragma once

#include <cstdint>

#include "tables/GeneratedTable.h"
#include "tables/MapRewardRow.h"

using map03_rewardRow = MapRewardRow;

// Loot of the zone-3 maps (ids 300 and above), 16 rows per map: grouped by map, each map's slices
// tiling 1..10000 in row order. Readers scan Rows for the map id; some row names carry a zone-2 map id.
class map03_reward : public GeneratedTable<map03_reward, map03_rewardRow> {
public:
    enum class rowIds : int32_t {
#define TABLE_ROW(name, ...) name,
#include "tables/data/map03_reward.inc"
#undef TABLE_ROW
    };

private:
    friend class TableHolder<map03_reward>;
    map03_reward();
};

using Nestedmap03_reward = TableHolder<map03_reward>;
