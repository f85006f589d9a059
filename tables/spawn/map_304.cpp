/*
 * Expands map_304.inc into constant row sources for MapEnermyTable; the build stops unless
 * NamesFollowRowIds accepts their names.
 */
#include "tables/spawn/map_304.h"

#include "tables/RowSource.h"

namespace {

constexpr map_304::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_304.inc"
#undef TABLE_ROW
};

static_assert(map_304::NamesFollowRowIds(kRows));

}  // namespace

map_304::map_304() : MapEnermyTable(kRows) {}
