/*
 * Turns map 205's hell-mode data into constant spawn rows and rejects, at build time, names out of
 * numeric order.
 */
#include "tables/spawn/map_205_hell.h"

#include "tables/RowSource.h"

namespace {

constexpr map_205_hell::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_205_hell.inc"
#undef TABLE_ROW
};

static_assert(map_205_hell::NamesFollowRowIds(kRows));

}  // namespace

map_205_hell::map_205_hell() : MapEnermyTable(kRows) {}
