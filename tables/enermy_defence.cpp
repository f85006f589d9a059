/*
 * Supplies the zombie shields as text rows and maps their seven cells to fields; count is an
 * integer but its increment count_add is a float.
 */
#include "tables/enermy_defence.h"

#include "tables/RowSource.h"

namespace {

constexpr std::array<TableColumn<enermy_defenceRow>, enermy_defenceRow::ColumnCount> kColumns{{
    {"id", &enermy_defenceRow::_id},
    {"name", &enermy_defenceRow::_name},
    {"defence_type", &enermy_defenceRow::_defence_type},
    {"hp", &enermy_defenceRow::_hp},
    {"hp_add", &enermy_defenceRow::_hp_add},
    {"count", &enermy_defenceRow::_count},
    {"count_add", &enermy_defenceRow::_count_add},
}};

constexpr enermy_defence::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<enermy_defenceRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/enermy_defence.inc"
#undef TABLE_ROW
};

}  // namespace

enermy_defenceRow::enermy_defenceRow(std::string_view /*rowName*/, const Cells& cells) {
    ConvertCells(cells);
}

const std::array<TableColumn<enermy_defenceRow>, enermy_defenceRow::ColumnCount>&
enermy_defenceRow::ColumnList() {
    return kColumns;
}

// kRows is constexpr with static storage, so it is ready before any dynamic initialization and
// lasts for the whole program, however early the table is built.
enermy_defence::enermy_defence() : GeneratedTable(kRows) {}
