/*
 * Loads map 203's spawn rows at compile time; a duplicated row name would break the position
 * check.
 */
#include "tables/spawn/map_203.h"

#include "tables/RowSource.h"

namespace {

constexpr map_203::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_203.inc"
#undef TABLE_ROW
};

static_assert(map_203::NamesFollowRowIds(kRows));

}  // namespace

map_203::map_203() : MapEnermyTable(kRows) {}
