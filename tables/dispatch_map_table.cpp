/*
 * Supplies the dispatch destinations as text rows and maps their nine cells to one string field
 * and eight integer fields.
 */
#include "tables/dispatch_map_table.h"

#include "tables/RowSource.h"

namespace {

constexpr std::array<TableColumn<dispatch_map_tableRow>, dispatch_map_tableRow::ColumnCount> kColumns{{
    {"dispatch_id", &dispatch_map_tableRow::_dispatch_id},
    {"map_name", &dispatch_map_tableRow::_map_name},
    {"rate", &dispatch_map_tableRow::_rate},
    {"reward_map_id", &dispatch_map_tableRow::_reward_map_id},
    {"difficult_add", &dispatch_map_tableRow::_difficult_add},
    {"fail_min_rate", &dispatch_map_tableRow::_fail_min_rate},
    {"fail_max_rate", &dispatch_map_tableRow::_fail_max_rate},
    {"time_min", &dispatch_map_tableRow::_time_min},
    {"time_max", &dispatch_map_tableRow::_time_max},
}};

// Array order follows the line order of the data list. Because saved offers hold a row index,
// inserting, removing or moving a line would make an existing save point to a different
// destination; adding one at the end leaves the earlier indexes unchanged.
constexpr dispatch_map_table::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<dispatch_map_tableRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/dispatch_map_table.inc"
#undef TABLE_ROW
};

}  // namespace

dispatch_map_tableRow::dispatch_map_tableRow(std::string_view /*rowName*/, const Cells& cells) {
    ConvertCells(cells);
}

const std::array<TableColumn<dispatch_map_tableRow>, dispatch_map_tableRow::ColumnCount>&
dispatch_map_tableRow::ColumnList() {
    return kColumns;
}

dispatch_map_table::dispatch_map_table() : GeneratedTable(kRows) {}
