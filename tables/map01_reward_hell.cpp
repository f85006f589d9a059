/*
 * Supplies the zone-1 hell-mode loot rows through the same MapRewardRow as the plain table, so
 * both have one column layout.
 */
#include "tables/map01_reward_hell.h"

#include "tables/RowSource.h"

namespace {

constexpr map01_reward_hell::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<map01_reward_hellRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map01_reward_hell.inc"
#undef TABLE_ROW
};

}  // namespace

map01_reward_hell::map01_reward_hell() : GeneratedTable(kRows) {}
