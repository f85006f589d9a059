#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 103 may spawn, by enemy level and weight; the spawn-list
// loader walks Rows in order.
class map_103 final : public MapEnermyTable<map_103> {
private:
    friend class TableHolder<map_103>;
    map_103();
};

using map_103Row = MapEnermyRow;
using Nestedmap_103 = TableHolder<map_103>;
