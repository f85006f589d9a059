/*
 * Expands map_303.inc into constant row sources for MapEnermyTable; the build stops unless
 * NamesFollowRowIds accepts their names.
 */
#include "tables/spawn/map_303.h"

#include "tables/RowSource.h"

namespace {

constexpr map_303::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_303.inc"
#undef TABLE_ROW
};

static_assert(map_303::NamesFollowRowIds(kRows));

}  // namespace

map_303::map_303() : MapEnermyTable(kRows) {}
