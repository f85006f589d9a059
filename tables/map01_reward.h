#pragma once

#include <cstdint>

#include "tables/GeneratedTable.h"
#include "tables/MapRewardRow.h"

using map01_rewardRow = MapRewardRow;

// Loot of the zone-1 maps (ids below 200), 16 rows per map: grouped by map, each map's slices tiling
// 1..10000 in row order. Readers scan Rows for the map id.
class map01_reward : public GeneratedTable<map01_reward, map01_rewardRow> {
public:
    enum class rowIds : int32_t {
#define TABLE_ROW(name, ...) name,
#include "tables/data/map01_reward.inc"
#undef TABLE_ROW
    };

private:
    friend class TableHolder<map01_reward>;
    map01_reward();
};

using Nestedmap01_reward = TableHolder<map01_reward>;
