/*
 * Supplies the zone-2 hell-mode loot rows; a column change in MapRewardRow affects this data list
 * and the plain one alike.
 */
#include "tables/map02_reward_hell.h"

#include "tables/RowSource.h"

namespace {

constexpr map02_reward_hell::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<map02_reward_hellRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map02_reward_hell.inc"
#undef TABLE_ROW
};

}  // namespace

map02_reward_hell::map02_reward_hell() : GeneratedTable(kRows) {}
