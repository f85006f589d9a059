/*
 * Expands map_305_hell.inc into constant row sources for MapEnermyTable; the build stops unless
 * NamesFollowRowIds accepts the hell rows' names.
 */
#include "tables/spawn/map_305_hell.h"

#include "tables/RowSource.h"

namespace {

constexpr map_305_hell::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_305_hell.inc"
#undef TABLE_ROW
};

static_assert(map_305_hell::NamesFollowRowIds(kRows));

}  // namespace

map_305_hell::map_305_hell() : MapEnermyTable(kRows) {}
