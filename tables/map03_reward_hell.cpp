/*
 * Supplies the zone-3 hell-mode loot rows, typed as the shared MapRewardRow and kept in data-list
 * order to match rowIds.
 */
#include "tables/map03_reward_hell.h"

#include "tables/RowSource.h"

namespace {

constexpr map03_reward_hell::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<map03_reward_hellRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map03_reward_hell.inc"
#undef TABLE_ROW
};

}  // namespace

map03_reward_hell::map03_reward_hell() : GeneratedTable(kRows) {}
