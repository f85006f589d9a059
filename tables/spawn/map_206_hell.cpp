/*
 * Compiles map 206's hell-mode spawn rows and ties each row's position to its rowIds value through
 * the name check.
 */
#include "tables/spawn/map_206_hell.h"

#include "tables/RowSource.h"

namespace {

constexpr map_206_hell::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_206_hell.inc"
#undef TABLE_ROW
};

static_assert(map_206_hell::NamesFollowRowIds(kRows));

}  // namespace

map_206_hell::map_206_hell() : MapEnermyTable(kRows) {}
