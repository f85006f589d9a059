#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 206 may spawn, by enemy level and weight; the spawn-list
// loader walks Rows in order.
class map_206 final : public MapEnermyTable<map_206> {
private:
    friend class TableHolder<map_206>;
    map_206();
};

using map_206Row = MapEnermyRow;
using Nestedmap_206 = TableHolder<map_206>;
