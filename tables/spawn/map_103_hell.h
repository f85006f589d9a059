#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 103 in hell mode may spawn, by enemy level and weight; the
// spawn-list loader walks Rows in order.
class map_103_hell final : public MapEnermyTable<map_103_hell> {
private:
    friend class TableHolder<map_103_hell>;
    map_103_hell();
};

using map_103_hellRow = MapEnermyRow;
using Nestedmap_103_hell = TableHolder<map_103_hell>;
