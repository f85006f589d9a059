#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 202 in hell mode may spawn, by enemy level and weight; the
// spawn-list loader walks Rows in order.
class map_202_hell final : public MapEnermyTable<map_202_hell> {
private:
    friend class TableHolder<map_202_hell>;
    map_202_hell();
};

using map_202_hellRow = MapEnermyRow;
using Nestedmap_202_hell = TableHolder<map_202_hell>;
