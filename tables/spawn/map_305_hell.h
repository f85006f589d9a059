#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 305 in hell mode may spawn, by enemy level and weight; the
// spawn-list loader walks Rows in order.
class map_305_hell final : public MapEnermyTable<map_305_hell> {
private:
    friend class TableHolder<map_305_hell>;
    map_305_hell();
};

using map_305_hellRow = MapEnermyRow;
using Nestedmap_305_hell = TableHolder<map_305_hell>;
