#pragma once

#include <cstdint>

#include "tables/GeneratedTable.h"
#include "tables/MapRewardRow.h"

using map01_reward_hellRow = MapRewardRow;

// Loot of the zone-1 maps in hell mode (a search battle on the day's boss map), 17 rows per map: the
// plain table's items with tripled counts, then the battle book.
class map01_reward_hell : public GeneratedTable<map01_reward_hell, map01_reward_hellRow> {
public:
    enum class rowIds : int32_t {
#define TABLE_ROW(name, ...) name,
#include "tables/data/map01_reward_hell.inc"
#undef TABLE_ROW
    };

private:
    friend class TableHolder<map01_reward_hell>;
    map01_reward_hell();
};

using Nestedmap01_reward_hell = TableHolder<map01_reward_hell>;
