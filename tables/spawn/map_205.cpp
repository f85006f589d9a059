/*
 * Builds the map 205 spawn table; inserting a row into its data breaks the fixed count of 80.
 */
#include "tables/spawn/map_205.h"

#include "tables/RowSource.h"

namespace {

constexpr map_205::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_205.inc"
#undef TABLE_ROW
};

static_assert(map_205::NamesFollowRowIds(kRows));

}  // namespace

map_205::map_205() : MapEnermyTable(kRows) {}
