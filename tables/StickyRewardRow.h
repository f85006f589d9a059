#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tables/TableColumn.h"
#include "tables/TableRow.h"

// One row of a fixed stage reward table: an item that a won battle on the map always yields, with its
// count range (both ends inclusive). The plain and the hell table have this shape.
class StickyRewardRow : public TableRow<StickyRewardRow, 7> {
public:
    // The row name is not kept; the cells are converted in column order.
    StickyRewardRow(std::string_view rowName, const Cells& cells);

    static const std::array<TableColumn<StickyRewardRow>, 7>& ColumnList();

    int32_t _map_id = 0;
    int32_t _grade = 0;
    std::string _item_name;
    int32_t _img_index = 0;
    int32_t _item_id = 0;
    int32_t _count_min = 0;
    int32_t _count_max = 0;
};
