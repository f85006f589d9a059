#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tables/TableRow.h"

// One row of an enemy-spawn table: an enemy kind, the enemy levels at which it may join a battle's spawn
// list, and its weight in the draw of the next enemy. rate_min..rate_max is the row's slice of the table's
// running weight sum; the draw itself uses rate alone. The fields stay writable: the spawn-list loader
// writes its own upper bound over the -1 of level_max.
class MapEnermyRow : public TableRow<MapEnermyRow, 7> {
public:
    // The row name is not kept; the cells are converted in column order.
    MapEnermyRow(std::string_view rowName, const Cells& cells);

    static const std::array<TableColumn<MapEnermyRow>, 7>& ColumnList();

    int32_t _map_id = 0;
    int32_t _level_min = 0;
    // -1: no upper bound.
    int32_t _level_max = 0;
    int32_t _enermy_id = 0;
    int32_t _rate_min = 0;
    int32_t _rate_max = 0;
    int32_t _rate = 0;
};

// Every spawn table names its rows "MapEnermy_00" to "MapEnermy_79": the position in two digits.
constexpr bool IsMapEnermyRowName(std::string_view name, std::size_t position) {
    constexpr std::string_view prefix = "MapEnermy_";
    return position < 100 && name.size() == prefix.size() + 2 && name.starts_with(prefix) &&
           name[prefix.size()] == static_cast<char>('0' + position / 10) &&
           name[prefix.size() + 1] == static_cast<char>('0' + position % 10);
}
