/*
 * Turns the mission data file into a constant row array and maps its six columns onto typed row
 * fields.
 */
#include "tables/mission_table.h"

#include "tables/RowSource.h"

namespace {

constexpr std::array<TableColumn<mission_tableRow>, mission_tableRow::ColumnCount> kColumns{{
    {"mission_group_id", &mission_tableRow::_mission_group_id},
    {"mission_level", &mission_tableRow::_mission_level},
    {"check_count", &mission_tableRow::_check_count},
    {"reward_count", &mission_tableRow::_reward_count},
    {"archieve_id", &mission_tableRow::_archieve_id},
    {"archieve_aos_id", &mission_tableRow::_archieve_aos_id},
}};

// Ids and rows come from one file, so they move together; group 25, level 4 must stay at 5 x 25 +
// 4 = 129, the last row.
constexpr mission_table::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<mission_tableRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/mission_table.inc"
#undef TABLE_ROW
};

}  // namespace

mission_tableRow::mission_tableRow(std::string_view /*rowName*/, const Cells& cells) {
    ConvertCells(cells);
}

const std::array<TableColumn<mission_tableRow>, mission_tableRow::ColumnCount>&
mission_tableRow::ColumnList() {
    return kColumns;
}

mission_table::mission_table() : GeneratedTable(kRows) {}
