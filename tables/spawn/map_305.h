#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 305 may spawn, by enemy level and weight; the spawn-list
// loader walks Rows in order.
class map_305 final : public MapEnermyTable<map_305> {
private:
    friend class TableHolder<map_305>;
    map_305();
};

using map_305Row = MapEnermyRow;
using Nestedmap_305 = TableHolder<map_305>;
