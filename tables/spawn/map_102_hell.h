#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 102 in hell mode may spawn, by enemy level and weight; the
// spawn-list loader walks Rows in order.
class map_102_hell final : public MapEnermyTable<map_102_hell> {
private:
    friend class TableHolder<map_102_hell>;
    map_102_hell();
};

using map_102_hellRow = MapEnermyRow;
using Nestedmap_102_hell = TableHolder<map_102_hell>;
