/*
 * Supplies the zone-1 loot rows; the row type is the shared MapRewardRow, so no column list is
 * needed here.
 */
#include "tables/map01_reward.h"

#include "tables/RowSource.h"

namespace {

constexpr map01_reward::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<map01_rewardRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map01_reward.inc"
#undef TABLE_ROW
};

}  // namespace

map01_reward::map01_reward() : GeneratedTable(kRows) {}
