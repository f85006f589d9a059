#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 303 in hell mode may spawn, by enemy level and weight; the
// spawn-list loader walks Rows in order.
class map_303_hell final : public MapEnermyTable<map_303_hell> {
private:
    friend class TableHolder<map_303_hell>;
    map_303_hell();
};

using map_303_hellRow = MapEnermyRow;
using Nestedmap_303_hell = TableHolder<map_303_hell>;
