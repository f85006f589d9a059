/*
 * Supplies the zombie kinds as text rows and maps their sixteen cells to integer, float and string
 * fields.
 */
#include "tables/enermy.h"

#include "tables/RowSource.h"

namespace {

// defence_type is a string here because it carries a row name; the column of the same name in
// enermy_defence is a number.
constexpr std::array<TableColumn<enermyRow>, enermyRow::ColumnCount> kColumns{{
    {"id", &enermyRow::_id},
    {"name", &enermyRow::_name},
    {"prefab_name", &enermyRow::_prefab_name},
    {"skin_name", &enermyRow::_skin_name},
    {"type", &enermyRow::_type},
    {"attack_type_01", &enermyRow::_attack_type_01},
    {"attack_type_02", &enermyRow::_attack_type_02},
    {"attack_type_03", &enermyRow::_attack_type_03},
    {"defence_type", &enermyRow::_defence_type},
    {"move_type", &enermyRow::_move_type},
    {"death_type", &enermyRow::_death_type},
    {"hp", &enermyRow::_hp},
    {"hp_add", &enermyRow::_hp_add},
    {"move_speed", &enermyRow::_move_speed},
    {"move_speed_add", &enermyRow::_move_speed_add},
    {"move_speed_max", &enermyRow::_move_speed_max},
}};

// #name turns each TABLE_ROW identifier into the row's name text, so the identifiers must keep the
// form Enermy_5 for the battle's lookup by "Enermy_" + id.
constexpr enermy::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<enermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/enermy.inc"
#undef TABLE_ROW
};

}  // namespace

enermyRow::enermyRow(std::string_view /*rowName*/, const Cells& cells) {
    ConvertCells(cells);
}

const std::array<TableColumn<enermyRow>, enermyRow::ColumnCount>& enermyRow::ColumnList() {
    return kColumns;
}

enermy::enermy() : GeneratedTable(kRows) {}
