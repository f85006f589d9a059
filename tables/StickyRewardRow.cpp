/*
 * Ties the column names of this row shape to its fields and converts the cells through that list.
 */
#include "tables/StickyRewardRow.h"

namespace {

// The order must match the cells of a data line; a swap among the integer columns would go
// unnoticed by the compiler.
constexpr std::array<TableColumn<StickyRewardRow>, StickyRewardRow::ColumnCount> kColumns{{
    {"map_id", &StickyRewardRow::_map_id},
    {"grade", &StickyRewardRow::_grade},
    {"item_name", &StickyRewardRow::_item_name},
    {"img_index", &StickyRewardRow::_img_index},
    {"item_id", &StickyRewardRow::_item_id},
    {"count_min", &StickyRewardRow::_count_min},
    {"count_max", &StickyRewardRow::_count_max},
}};

}  // namespace

StickyRewardRow::StickyRewardRow(std::string_view /*rowName*/, const Cells& cells) {
    ConvertCells(cells);
}

const std::array<TableColumn<StickyRewardRow>, StickyRewardRow::ColumnCount>& StickyRewardRow::ColumnList() {
    return kColumns;
}
