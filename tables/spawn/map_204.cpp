/*
 * Supplies map 204's spawn rows, keeping rowIds usable as indexes by checking names against
 * positions while compiling.
 */
#include "tables/spawn/map_204.h"

#include "tables/RowSource.h"

namespace {

constexpr map_204::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_204.inc"
#undef TABLE_ROW
};

static_assert(map_204::NamesFollowRowIds(kRows));

}  // namespace

map_204::map_204() : MapEnermyTable(kRows) {}
