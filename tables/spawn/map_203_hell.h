#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 203 in hell mode may spawn, by enemy level and weight; the
// spawn-list loader walks Rows in order.
class map_203_hell final : public MapEnermyTable<map_203_hell> {
private:
    friend class TableHolder<map_203_hell>;
    map_203_hell();
};

using map_203_hellRow = MapEnermyRow;
using Nestedmap_203_hell = TableHolder<map_203_hell>;
