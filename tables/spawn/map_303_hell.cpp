/*
 * Expands map_303_hell.inc into constant row sources for MapEnermyTable; the build stops unless
 * NamesFollowRowIds accepts the hell rows' names.
 */
#include "tables/spawn/map_303_hell.h"

#include "tables/RowSource.h"

namespace {

constexpr map_303_hell::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_303_hell.inc"
#undef TABLE_ROW
};

static_assert(map_303_hell::NamesFollowRowIds(kRows));

}  // namespace

map_303_hell::map_303_hell() : MapEnermyTable(kRows) {}
