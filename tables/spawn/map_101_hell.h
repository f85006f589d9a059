#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 101 in hell mode may spawn, by enemy level and weight; the
// spawn-list loader walks Rows in order.
class map_101_hell final : public MapEnermyTable<map_101_hell> {
private:
    friend class TableHolder<map_101_hell>;
    map_101_hell();
};

using map_101_hellRow = MapEnermyRow;
using Nestedmap_101_hell = TableHolder<map_101_hell>;
