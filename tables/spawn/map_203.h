#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 203 may spawn, by enemy level and weight; the spawn-list
// loader walks Rows in order.
class map_203 final : public MapEnermyTable<map_203> {
private:
    friend class TableHolder<map_203>;
    map_203();
};

using map_203Row = MapEnermyRow;
using Nestedmap_203 = TableHolder<map_203>;
