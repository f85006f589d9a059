/*
 * Expands map_304_hell.inc into constant row sources for MapEnermyTable; the build stops unless
 * NamesFollowRowIds accepts the hell rows' names.
 */
#include "tables/spawn/map_304_hell.h"

#include "tables/RowSource.h"

namespace {

constexpr map_304_hell::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_304_hell.inc"
#undef TABLE_ROW
};

static_assert(map_304_hell::NamesFollowRowIds(kRows));

}  // namespace

map_304_hell::map_304_hell() : MapEnermyTable(kRows) {}
