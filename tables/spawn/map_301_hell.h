#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 301 in hell mode may spawn, by enemy level and weight; the
// spawn-list loader walks Rows in order.
class map_301_hell final : public MapEnermyTable<map_301_hell> {
private:
    friend class TableHolder<map_301_hell>;
    map_301_hell();
};

using map_301_hellRow = MapEnermyRow;
using Nestedmap_301_hell = TableHolder<map_301_hell>;
