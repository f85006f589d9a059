/*
 * Holds map 102's hell-mode spawn rows as constants, separate from the normal table though both
 * share one row type.
 */
#include "tables/spawn/map_102_hell.h"

#include "tables/RowSource.h"

namespace {

constexpr map_102_hell::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_102_hell.inc"
#undef TABLE_ROW
};

static_assert(map_102_hell::NamesFollowRowIds(kRows));

}  // namespace

map_102_hell::map_102_hell() : MapEnermyTable(kRows) {}
