/*
 * Compiles the spawn rows of map 101 into its table, checking row count and names at build time.
 */
#include "tables/spawn/map_101.h"

#include "tables/RowSource.h"

namespace {

constexpr map_101::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_101.inc"
#undef TABLE_ROW
};

static_assert(map_101::NamesFollowRowIds(kRows));

}  // namespace

map_101::map_101() : MapEnermyTable(kRows) {}
