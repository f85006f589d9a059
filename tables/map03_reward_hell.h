#pragma once

#include <cstdint>

#include "tables/GeneratedTable.h"
#include "tables/MapRewardRow.h"

using map03_reward_hellRow = MapRewardRow;

// Loot of the zone-3 maps in hell mode, 19 rows per map: the plain table's items with tripled counts,
// then the battle book and the silver and gold badges.
class map03_reward_hell : public GeneratedTable<map03_reward_hell, map03_reward_hellRow> {
public:
    enum class rowIds : int32_t {
#define TABLE_ROW(name, ...) name,
#include "tables/data/map03_reward_hell.inc"
#undef TABLE_ROW
    };

private:
    friend class TableHolder<map03_reward_hell>;
    map03_reward_hell();
};

using Nestedmap03_reward_hell = TableHolder<map03_reward_hell>;
