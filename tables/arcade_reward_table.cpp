/*
 * Turns the arcade reward data list into named text rows and defines how a row's two cells become
 * integer fields.
 */
#include "tables/arcade_reward_table.h"

#include "tables/RowSource.h"

namespace {

// ConvertCells pairs entry i with cell i, so a data row's first cell lands in _count_play and its
// second in _count_reward_bullet; swapping entries here swaps the values.
constexpr std::array<TableColumn<arcade_reward_tableRow>, arcade_reward_tableRow::ColumnCount> kColumns{{
    {"count_play", &arcade_reward_tableRow::_count_play},
    {"count_reward_bullet", &arcade_reward_tableRow::_count_reward_bullet},
}};

constexpr arcade_reward_table::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<arcade_reward_tableRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/arcade_reward_table.inc"
#undef TABLE_ROW
};

}  // namespace

arcade_reward_tableRow::arcade_reward_tableRow(std::string_view /*rowName*/, const Cells& cells) {
    ConvertCells(cells);
}

const std::array<TableColumn<arcade_reward_tableRow>, arcade_reward_tableRow::ColumnCount>&
arcade_reward_tableRow::ColumnList() {
    return kColumns;
}

arcade_reward_table::arcade_reward_table() : GeneratedTable(kRows) {}
