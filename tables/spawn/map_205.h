#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 205 may spawn, by enemy level and weight; the spawn-list
// loader walks Rows in order.
class map_205 final : public MapEnermyTable<map_205> {
private:
    friend class TableHolder<map_205>;
    map_205();
};

using map_205Row = MapEnermyRow;
using Nestedmap_205 = TableHolder<map_205>;
