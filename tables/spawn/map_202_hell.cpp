/*
 * Keeps the hell-mode spawn rows of map 202, with row count and name order both enforced by the
 * compiler.
 */
#include "tables/spawn/map_202_hell.h"

#include "tables/RowSource.h"

namespace {

constexpr map_202_hell::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_202_hell.inc"
#undef TABLE_ROW
};

static_assert(map_202_hell::NamesFollowRowIds(kRows));

}  // namespace

map_202_hell::map_202_hell() : MapEnermyTable(kRows) {}
