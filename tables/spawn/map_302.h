#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 302 may spawn, by enemy level and weight; the spawn-list
// loader walks Rows in order.
class map_302 final : public MapEnermyTable<map_302> {
private:
    friend class TableHolder<map_302>;
    map_302();
};

using map_302Row = MapEnermyRow;
using Nestedmap_302 = TableHolder<map_302>;
