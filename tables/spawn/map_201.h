#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 201 may spawn, by enemy level and weight; the spawn-list
// loader walks Rows in order.
class map_201 final : public MapEnermyTable<map_201> {
private:
    friend class TableHolder<map_201>;
    map_201();
};

using map_201Row = MapEnermyRow;
using Nestedmap_201 = TableHolder<map_201>;
