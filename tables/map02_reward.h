#pragma once

#include <cstdint>

#include "tables/GeneratedTable.h"
#include "tables/MapRewardRow.h"

using map02_rewardRow = MapRewardRow;

// Loot of the zone-2 maps (ids 200 to 299), 16 rows per map: grouped by map, each map's slices tiling
// 1..10000 in row order. Readers scan Rows for the map id.
class map02_reward : public GeneratedTable<map02_reward, map02_rewardRow> {
public:
    enum class rowIds : int32_t {
#define TABLE_ROW(name, ...) name,
#include "tables/data/map02_reward.inc"
#undef TABLE_ROW
    };

private:
    friend class TableHolder<map02_reward>;
    map02_reward();
};

using Nestedmap02_reward = TableHolder<map02_reward>;
