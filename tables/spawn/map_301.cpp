/*
 * Expands map_301.inc into constant row sources for MapEnermyTable; the build stops unless
 * NamesFollowRowIds accepts their names.
 */
#include "tables/spawn/map_301.h"

#include "tables/RowSource.h"

namespace {

constexpr map_301::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_301.inc"
#undef TABLE_ROW
};

static_assert(map_301::NamesFollowRowIds(kRows));

}  // namespace

map_301::map_301() : MapEnermyTable(kRows) {}
