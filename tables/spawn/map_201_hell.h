#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 201 in hell mode may spawn, by enemy level and weight; the
// spawn-list loader walks Rows in order.
class map_201_hell final : public MapEnermyTable<map_201_hell> {
private:
    friend class TableHolder<map_201_hell>;
    map_201_hell();
};

using map_201_hellRow = MapEnermyRow;
using Nestedmap_201_hell = TableHolder<map_201_hell>;
