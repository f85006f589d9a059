#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 101 may spawn, by enemy level and weight; the spawn-list
// loader walks Rows in order.
class map_101 final : public MapEnermyTable<map_101> {
private:
    friend class TableHolder<map_101>;
    map_101();
};

using map_101Row = MapEnermyRow;
using Nestedmap_101 = TableHolder<map_101>;
