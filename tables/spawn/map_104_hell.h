#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 104 in hell mode may spawn, by enemy level and weight; the
// spawn-list loader walks Rows in order.
class map_104_hell final : public MapEnermyTable<map_104_hell> {
private:
    friend class TableHolder<map_104_hell>;
    map_104_hell();
};

using map_104_hellRow = MapEnermyRow;
using Nestedmap_104_hell = TableHolder<map_104_hell>;
