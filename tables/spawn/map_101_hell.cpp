/*
 * Builds the hell-mode spawn table of map 101; a misnamed or missing row in its data stops the
 * build.
 */
#include "tables/spawn/map_101_hell.h"

#include "tables/RowSource.h"

namespace {

constexpr map_101_hell::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_101_hell.inc"
#undef TABLE_ROW
};

static_assert(map_101_hell::NamesFollowRowIds(kRows));

}  // namespace

map_101_hell::map_101_hell() : MapEnermyTable(kRows) {}
