/*
 * Expands sticky_reward_hell.inc into constant row sources, in the same order as the rowIds
 * enumerators made from it.
 */
#include "tables/sticky_reward_hell.h"

#include "tables/RowSource.h"

namespace {

constexpr sticky_reward_hell::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<sticky_reward_hellRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/sticky_reward_hell.inc"
#undef TABLE_ROW
};

}  // namespace

sticky_reward_hell::sticky_reward_hell() : GeneratedTable(kRows) {}
