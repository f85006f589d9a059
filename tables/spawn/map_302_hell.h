#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 302 in hell mode may spawn, by enemy level and weight; the
// spawn-list loader walks Rows in order.
class map_302_hell final : public MapEnermyTable<map_302_hell> {
private:
    friend class TableHolder<map_302_hell>;
    map_302_hell();
};

using map_302_hellRow = MapEnermyRow;
using Nestedmap_302_hell = TableHolder<map_302_hell>;
