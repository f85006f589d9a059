#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 306 in hell mode may spawn, by enemy level and weight; the
// spawn-list loader walks Rows in order.
class map_306_hell final : public MapEnermyTable<map_306_hell> {
private:
    friend class TableHolder<map_306_hell>;
    map_306_hell();
};

using map_306_hellRow = MapEnermyRow;
using Nestedmap_306_hell = TableHolder<map_306_hell>;
