/*
 * Expands map_305.inc into constant row sources for MapEnermyTable; the build stops unless
 * NamesFollowRowIds accepts their names.
 */
#include "tables/spawn/map_305.h"

#include "tables/RowSource.h"

namespace {

constexpr map_305::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_305.inc"
#undef TABLE_ROW
};

static_assert(map_305::NamesFollowRowIds(kRows));

}  // namespace

map_305::map_305() : MapEnermyTable(kRows) {}
