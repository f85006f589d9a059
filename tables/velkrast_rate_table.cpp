/*
 * Supplies the tuning table's column list and constant row sources, and the constructor that
 * converts a row's cells.
 */
#include "tables/velkrast_rate_table.h"

#include "tables/RowSource.h"

namespace {

// Order matters: the third cell of a row fills _levelup_add_bullet, the one integer among floats.
constexpr std::array<TableColumn<velkrast_rate_tableRow>, velkrast_rate_tableRow::ColumnCount> kColumns{{
    {"rate_map_help", &velkrast_rate_tableRow::_rate_map_help},
    {"rate_map_boss", &velkrast_rate_tableRow::_rate_map_boss},
    {"levelup_add_bullet", &velkrast_rate_tableRow::_levelup_add_bullet},
    {"levelup_dmg_add_rate", &velkrast_rate_tableRow::_levelup_dmg_add_rate},
}};

constexpr velkrast_rate_table::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<velkrast_rate_tableRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/velkrast_rate_table.inc"
#undef TABLE_ROW
};

}  // namespace

// Converts in the body, after the fields' zero initializers have run, so they cannot overwrite the
// values.
velkrast_rate_tableRow::velkrast_rate_tableRow(std::string_view /*rowName*/, const Cells& cells) {
    ConvertCells(cells);
}

const std::array<TableColumn<velkrast_rate_tableRow>, velkrast_rate_tableRow::ColumnCount>&
velkrast_rate_tableRow::ColumnList() {
    return kColumns;
}

velkrast_rate_table::velkrast_rate_table() : GeneratedTable(kRows) {}
