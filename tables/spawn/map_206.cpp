/*
 * Gives map 206 its spawn table, built from constant rows whose names must run in rowIds order.
 */
#include "tables/spawn/map_206.h"

#include "tables/RowSource.h"

namespace {

constexpr map_206::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_206.inc"
#undef TABLE_ROW
};

static_assert(map_206::NamesFollowRowIds(kRows));

}  // namespace

map_206::map_206() : MapEnermyTable(kRows) {}
