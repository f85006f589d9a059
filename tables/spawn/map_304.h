#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 304 may spawn, by enemy level and weight; the spawn-list
// loader walks Rows in order.
class map_304 final : public MapEnermyTable<map_304> {
private:
    friend class TableHolder<map_304>;
    map_304();
};

using map_304Row = MapEnermyRow;
using Nestedmap_304 = TableHolder<map_304>;
