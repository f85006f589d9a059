/*
 * Expands map_306.inc into constant row sources for MapEnermyTable; the build stops unless
 * NamesFollowRowIds accepts their names.
 */
#include "tables/spawn/map_306.h"

#include "tables/RowSource.h"

namespace {

constexpr map_306::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_306.inc"
#undef TABLE_ROW
};

static_assert(map_306::NamesFollowRowIds(kRows));

}  // namespace

map_306::map_306() : MapEnermyTable(kRows) {}
