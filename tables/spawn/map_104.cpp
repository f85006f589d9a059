/*
 * Provides the map 104 spawn table, whose data must hold exactly 80 rows, numbered 00 to 79.
 */
#include "tables/spawn/map_104.h"

#include "tables/RowSource.h"

namespace {

constexpr map_104::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_104.inc"
#undef TABLE_ROW
};

static_assert(map_104::NamesFollowRowIds(kRows));

}  // namespace

map_104::map_104() : MapEnermyTable(kRows) {}
