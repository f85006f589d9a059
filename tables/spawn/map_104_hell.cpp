/*
 * Expands the hell-mode data of map 104 into constant rows and passes them to the shared spawn
 * table constructor.
 */
#include "tables/spawn/map_104_hell.h"

#include "tables/RowSource.h"

namespace {

constexpr map_104_hell::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<MapEnermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_104_hell.inc"
#undef TABLE_ROW
};

static_assert(map_104_hell::NamesFollowRowIds(kRows));

}  // namespace

map_104_hell::map_104_hell() : MapEnermyTable(kRows) {}
