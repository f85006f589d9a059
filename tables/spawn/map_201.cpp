/*
 * Creates map 201's spawn table from constant rows, with each name's two digits checked against
 * its index.
 */
#include "tables/spawn/map_201.h"

#include "tables/RowSource.h"

namespace {

constexpr map_201::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_201.inc"
#undef TABLE_ROW
};

static_assert(map_201::NamesFollowRowIds(kRows));

}  // namespace

map_201::map_201() : MapEnermyTable(kRows) {}
