#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 102 may spawn, by enemy level and weight; the spawn-list
// loader walks Rows in order.
class map_102 final : public MapEnermyTable<map_102> {
private:
    friend class TableHolder<map_102>;
    map_102();
};

using map_102Row = MapEnermyRow;
using Nestedmap_102 = TableHolder<map_102>;
