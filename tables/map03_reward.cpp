/*
 * Supplies the zone-3 loot rows in data-list order, which keeps each map's slices together and
 * ascending.
 */
#include "tables/map03_reward.h"

#include "tables/RowSource.h"

namespace {

constexpr map03_reward::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<map03_rewardRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map03_reward.inc"
#undef TABLE_ROW
};

}  // namespace

map03_reward::map03_reward() : GeneratedTable(kRows) {}
