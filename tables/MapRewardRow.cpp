/*
 * Binds each column name to its field and fills a row from its cells through that list.
 */
#include "tables/MapRewardRow.h"

namespace {

// Keep the entries in the order of the data's cells: swapping two integer columns still compiles.
// Leaving one out does not, as TableColumn has no default constructor.
constexpr std::array<TableColumn<MapRewardRow>, MapRewardRow::ColumnCount> kColumns{{
    {"map_id", &MapRewardRow::_map_id},
    {"grade", &MapRewardRow::_grade},
    {"item_name", &MapRewardRow::_item_name},
    {"img_index", &MapRewardRow::_img_index},
    {"item_id", &MapRewardRow::_item_id},
    {"count_min", &MapRewardRow::_count_min},
    {"count_max", &MapRewardRow::_count_max},
    {"rate_min", &MapRewardRow::_rate_min},
    {"rate_max", &MapRewardRow::_rate_max},
}};

}  // namespace

MapRewardRow::MapRewardRow(std::string_view /*rowName*/, const Cells& cells) {
    ConvertCells(cells);
}

const std::array<TableColumn<MapRewardRow>, MapRewardRow::ColumnCount>& MapRewardRow::ColumnList() {
    return kColumns;
}
