#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 301 may spawn, by enemy level and weight; the spawn-list
// loader walks Rows in order.
class map_301 final : public MapEnermyTable<map_301> {
private:
    friend class TableHolder<map_301>;
    map_301();
};

using map_301Row = MapEnermyRow;
using Nestedmap_301 = TableHolder<map_301>;
