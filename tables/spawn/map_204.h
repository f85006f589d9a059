#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 204 may spawn, by enemy level and weight; the spawn-list
// loader walks Rows in order.
class map_204 final : public MapEnermyTable<map_204> {
private:
    friend class TableHolder<map_204>;
    map_204();
};

using map_204Row = MapEnermyRow;
using Nestedmap_204 = TableHolder<map_204>;
