/*
 * Gives all spawn tables one shared row conversion, so a column change here affects each of them.
 */
#include "tables/spawn/MapEnermyRow.h"

namespace {

// Entries follow the cell order of the data files; swapped int32_t columns would still compile.
constexpr std::array<TableColumn<MapEnermyRow>, MapEnermyRow::ColumnCount> kColumns{{
    {"map_id", &MapEnermyRow::_map_id},
    {"level_min", &MapEnermyRow::_level_min},
    {"level_max", &MapEnermyRow::_level_max},
    {"enermy_id", &MapEnermyRow::_enermy_id},
    {"rate_min", &MapEnermyRow::_rate_min},
    {"rate_max", &MapEnermyRow::_rate_max},
    {"rate", &MapEnermyRow::_rate},
}};

}  // namespace

MapEnermyRow::MapEnermyRow(std::string_view /*rowName*/, const Cells& cells) {
    ConvertCells(cells);
}

const std::array<TableColumn<MapEnermyRow>, MapEnermyRow::ColumnCount>& MapEnermyRow::ColumnList() {
    return kColumns;
}
