/*
 * Turns map 103's data file into constant spawn rows, whose positions are verified against their
 * names during compilation.
 */
#include "tables/spawn/map_103.h"

#include "tables/RowSource.h"

namespace {

constexpr map_103::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_103.inc"
#undef TABLE_ROW
};

static_assert(map_103::NamesFollowRowIds(kRows));

}  // namespace

map_103::map_103() : MapEnermyTable(kRows) {}
