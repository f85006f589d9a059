#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 304 in hell mode may spawn, by enemy level and weight; the
// spawn-list loader walks Rows in order.
class map_304_hell final : public MapEnermyTable<map_304_hell> {
private:
    friend class TableHolder<map_304_hell>;
    map_304_hell();
};

using map_304_hellRow = MapEnermyRow;
using Nestedmap_304_hell = TableHolder<map_304_hell>;
