/*
 * Expands sticky_reward.inc into constant row sources, in the same order as the rowIds enumerators
 * made from it.
 */
#include "tables/sticky_reward.h"

#include "tables/RowSource.h"

namespace {

constexpr sticky_reward::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<sticky_rewardRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/sticky_reward.inc"
#undef TABLE_ROW
};

}  // namespace

sticky_reward::sticky_reward() : GeneratedTable(kRows) {}
