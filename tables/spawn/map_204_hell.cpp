/*
 * Makes the hell-mode spawn table for map 204 from its own data file, under the same 80-row naming
 * rule.
 */
#include "tables/spawn/map_204_hell.h"

#include "tables/RowSource.h"

namespace {

constexpr map_204_hell::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_204_hell.inc"
#undef TABLE_ROW
};

static_assert(map_204_hell::NamesFollowRowIds(kRows));

}  // namespace

map_204_hell::map_204_hell() : MapEnermyTable(kRows) {}
