#pragma once

#include "tables/TableHolder.h"
#include "tables/spawn/MapEnermyTable.h"

// The enemies that a battle on stage map 205 in hell mode may spawn, by enemy level and weight; the
// spawn-list loader walks Rows in order.
class map_205_hell final : public MapEnermyTable<map_205_hell> {
private:
    friend class TableHolder<map_205_hell>;
    map_205_hell();
};

using map_205_hellRow = MapEnermyRow;
using Nestedmap_205_hell = TableHolder<map_205_hell>;
