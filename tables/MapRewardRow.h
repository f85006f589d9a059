#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tables/TableColumn.h"
#include "tables/TableRow.h"

// One row of a map loot table: an item that a map can yield, the range of its count and its slice
// rate_min..rate_max (both inclusive) of a roll from 1 to 10000. Every loot table, plain or hell, of
// every zone has this shape.
class MapRewardRow : public TableRow<MapRewardRow, 9> {
public:
    // The row name is not kept; the cells are converted in column order.
    MapRewardRow(std::string_view rowName, const Cells& cells);

    static const std::array<TableColumn<MapRewardRow>, 9>& ColumnList();

    int32_t _map_id = 0;
    int32_t _grade = 0;
    std::string _item_name;
    int32_t _img_index = 0;
    int32_t _item_id = 0;
    int32_t _count_min = 0;
    int32_t _count_max = 0;
    int32_t _rate_min = 0;
    int32_t _rate_max = 0;
};
