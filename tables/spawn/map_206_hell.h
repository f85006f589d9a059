#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 206 in hell mode may spawn, by enemy level and weight; the
// spawn-list loader walks Rows in order.
class map_206_hell final : public MapEnermyTable<map_206_hell> {
private:
    friend class TableHolder<map_206_hell>;
    map_206_hell();
};

using map_206_hellRow = MapEnermyRow;
using Nestedmap_206_hell = TableHolder<map_206_hell>;
