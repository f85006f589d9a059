/*
 * Expands map_302.inc into constant row sources for MapEnermyTable; the build stops unless
 * NamesFollowRowIds accepts their names.
 */
#include "tables/spawn/map_302.h"

#include "tables/RowSource.h"

namespace {

constexpr map_302::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_302.inc"
#undef TABLE_ROW
};

static_assert(map_302::NamesFollowRowIds(kRows));

}  // namespace

map_302::map_302() : MapEnermyTable(kRows) {}
