#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 104 may spawn, by enemy level and weight; the spawn-list
// loader walks Rows in order.
class map_104 final : public MapEnermyTable<map_104> {
private:
    friend class TableHolder<map_104>;
    map_104();
};

using map_104Row = MapEnermyRow;
using Nestedmap_104 = TableHolder<map_104>;
