#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 303 may spawn, by enemy level and weight; the spawn-list
// loader walks Rows in order.
class map_303 final : public MapEnermyTable<map_303> {
private:
    friend class TableHolder<map_303>;
    map_303();
};

using map_303Row = MapEnermyRow;
using Nestedmap_303 = TableHolder<map_303>;
