/*
 * Expands map_302_hell.inc into constant row sources for MapEnermyTable; the build stops unless
 * NamesFollowRowIds accepts the hell rows' names.
 */
#include "tables/spawn/map_302_hell.h"

#include "tables/RowSource.h"

namespace {

constexpr map_302_hell::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_302_hell.inc"
#undef TABLE_ROW
};

static_assert(map_302_hell::NamesFollowRowIds(kRows));

}  // namespace

map_302_hell::map_302_hell() : MapEnermyTable(kRows) {}
