#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 306 may spawn, by enemy level and weight; the spawn-list
// loader walks Rows in order.
class map_306 final : public MapEnermyTable<map_306> {
private:
    friend class TableHolder<map_306>;
    map_306();
};

using map_306Row = MapEnermyRow;
using Nestedmap_306 = TableHolder<map_306>;
