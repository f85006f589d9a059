/*
 * Feeds map 102's spawn rows to the shared table base once their names match rowIds in order.
 */
#include "tables/spawn/map_102.h"

#include "tables/RowSource.h"

namespace {

constexpr map_102::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_102.inc"
#undef TABLE_ROW
};

static_assert(map_102::NamesFollowRowIds(kRows));

}  // namespace

map_102::map_102() : MapEnermyTable(kRows) {}
