/*
 * Supplies the zombie attacks as text rows and maps their eight cells to fields, with id kept as a
 * string.
 */
#include "tables/enermy_attack.h"

#include "tables/RowSource.h"

namespace {

// The upper bound comes before the lower one: cell 6 is range and cell 7 is range_min. Data rows
// must keep that order, or range_min <= distance < range would be tested with the bounds reversed.
constexpr std::array<TableColumn<enermy_attackRow>, enermy_attackRow::ColumnCount> kColumns{{
    {"id", &enermy_attackRow::_id},
    {"name", &enermy_attackRow::_name},
    {"attack_type", &enermy_attackRow::_attack_type},
    {"damage", &enermy_attackRow::_damage},
    {"damage_add", &enermy_attackRow::_damage_add},
    {"attack_delay", &enermy_attackRow::_attack_delay},
    {"range", &enermy_attackRow::_range},
    {"range_min", &enermy_attackRow::_range_min},
}};

constexpr enermy_attack::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<enermy_attackRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/enermy_attack.inc"
#undef TABLE_ROW
};

}  // namespace

enermy_attackRow::enermy_attackRow(std::string_view /*rowName*/, const Cells& cells) {
    ConvertCells(cells);
}

const std::array<TableColumn<enermy_attackRow>, enermy_attackRow::ColumnCount>&
enermy_attackRow::ColumnList() {
    return kColumns;
}

enermy_attack::enermy_attack() : GeneratedTable(kRows) {}
