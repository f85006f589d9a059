#pragma once

#include <cstdint>

#include "tables/GeneratedTable.h"
#include "tables/MapRewardRow.h"

using map02_reward_hellRow = MapRewardRow;

// Loot of the zone-2 maps in hell mode, 18 rows per map: the plain table's items with tripled counts,
// then the battle book and the silver badge.
class map02_reward_hell : public GeneratedTable<map02_reward_hell, map02_reward_hellRow> {
public:
    enum class rowIds : int32_t {
#define TABLE_ROW(name, ...) name,
#include "tables/data/map02_reward_hell.inc"
#undef TABLE_ROW
    };

private:
    friend class TableHolder<map02_reward_hell>;
    map02_reward_hell();
};

using Nestedmap02_reward_hell = TableHolder<map02_reward_hell>;
