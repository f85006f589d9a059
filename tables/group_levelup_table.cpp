/*
 * Supplies the group level curve as text rows with two integer cells each.
 */
#include "tables/group_levelup_table.h"

#include "tables/RowSource.h"

namespace {

constexpr std::array<TableColumn<group_levelup_tableRow>, group_levelup_tableRow::ColumnCount> kColumns{{
    {"next_level", &group_levelup_tableRow::_next_level},
    {"total_day", &group_levelup_tableRow::_total_day},
}};

// No cell holds the level itself; it is the row's position, with the first row standing for level
// 0. Inserting or dropping a line therefore shifts the level of every row after it.
constexpr group_levelup_table::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<group_levelup_tableRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/group_levelup_table.inc"
#undef TABLE_ROW
};

}  // namespace

group_levelup_tableRow::group_levelup_tableRow(std::string_view /*rowName*/, const Cells& cells) {
    ConvertCells(cells);
}

const std::array<TableColumn<group_levelup_tableRow>, group_levelup_tableRow::ColumnCount>&
group_levelup_tableRow::ColumnList() {
    return kColumns;
}

group_levelup_table::group_levelup_table() : GeneratedTable(kRows) {}
