/*
 * Supplies the exile payback rows and the mapping of their six cells to integer fields.
 */
#include "tables/delete_reward_table.h"

#include "tables/RowSource.h"

namespace {

constexpr std::array<TableColumn<delete_reward_tableRow>, delete_reward_tableRow::ColumnCount> kColumns{{
    {"exp", &delete_reward_tableRow::_exp},
    {"food", &delete_reward_tableRow::_food},
    {"water", &delete_reward_tableRow::_water},
    {"count_upgrade01", &delete_reward_tableRow::_count_upgrade01},
    {"count_upgrade02", &delete_reward_tableRow::_count_upgrade02},
    {"count_upgrade03", &delete_reward_tableRow::_count_upgrade03},
}};

// The header expands the same data list into rowIds, so a row's position here equals its
// enumerator's value. Player_2_3, for example, belongs at 5 x (2 - 1) + 3 = 8 in both.
constexpr delete_reward_table::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<delete_reward_tableRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/delete_reward_table.inc"
#undef TABLE_ROW
};

}  // namespace

delete_reward_tableRow::delete_reward_tableRow(std::string_view /*rowName*/, const Cells& cells) {
    ConvertCells(cells);
}

const std::array<TableColumn<delete_reward_tableRow>, delete_reward_tableRow::ColumnCount>&
delete_reward_tableRow::ColumnList() {
    return kColumns;
}

delete_reward_table::delete_reward_table() : GeneratedTable(kRows) {}
