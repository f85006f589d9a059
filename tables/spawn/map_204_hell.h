#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 204 in hell mode may spawn, by enemy level and weight; the
// spawn-list loader walks Rows in order.
class map_204_hell final : public MapEnermyTable<map_204_hell> {
private:
    friend class TableHolder<map_204_hell>;
    map_204_hell();
};

using map_204_hellRow = MapEnermyRow;
using Nestedmap_204_hell = TableHolder<map_204_hell>;
