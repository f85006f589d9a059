/*
 * Supplies map 103's hell-mode spawn rows; reordering lines in the data file without renaming them
 * fails the name check.
 */
#include "tables/spawn/map_103_hell.h"

#include "tables/RowSource.h"

namespace {

constexpr map_103_hell::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_103_hell.inc"
#undef TABLE_ROW
};

static_assert(map_103_hell::NamesFollowRowIds(kRows));

}  // namespace

map_103_hell::map_103_hell() : MapEnermyTable(kRows) {}
