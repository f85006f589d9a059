/*
 * Defines the hell-mode spawn rows of map 203, kept local to this unit and reached through the
 * table class.
 */
#include "tables/spawn/map_203_hell.h"

#include "tables/RowSource.h"

namespace {

constexpr map_203_hell::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_203_hell.inc"
#undef TABLE_ROW
};

static_assert(map_203_hell::NamesFollowRowIds(kRows));

}  // namespace

map_203_hell::map_203_hell() : MapEnermyTable(kRows) {}
