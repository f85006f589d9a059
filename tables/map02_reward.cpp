/*
 * Supplies the zone-2 loot rows, each built with the column count of the shared MapRewardRow.
 */
#include "tables/map02_reward.h"

#include "tables/RowSource.h"

namespace {

constexpr map02_reward::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<map02_rewardRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map02_reward.inc"
#undef TABLE_ROW
};

}  // namespace

map02_reward::map02_reward() : GeneratedTable(kRows) {}
