#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 202 may spawn, by enemy level and weight; the spawn-list
// loader walks Rows in order.
class map_202 final : public MapEnermyTable<map_202> {
private:
    friend class TableHolder<map_202>;
    map_202();
};

using map_202Row = MapEnermyRow;
using Nestedmap_202 = TableHolder<map_202>;
