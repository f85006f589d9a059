/*
 * Builds map 201's hell-mode spawn table; the row at index 7, for instance, must be named
 * MapEnermy_07 to compile.
 */
#include "tables/spawn/map_201_hell.h"

#include "tables/RowSource.h"

namespace {

constexpr map_201_hell::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_201_hell.inc"
#undef TABLE_ROW
};

static_assert(map_201_hell::NamesFollowRowIds(kRows));

}  // namespace

map_201_hell::map_201_hell() : MapEnermyTable(kRows) {}
