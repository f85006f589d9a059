/*
 * Compiles map 202's spawn data into rows that its private constructor hands to the shared table
 * base.
 */
#include "tables/spawn/map_202.h"

#include "tables/RowSource.h"

namespace {

constexpr map_202::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_202.inc"
#undef TABLE_ROW
};

static_assert(map_202::NamesFollowRowIds(kRows));

}  // namespace

map_202::map_202() : MapEnermyTable(kRows) {}
