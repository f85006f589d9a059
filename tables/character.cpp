/*
 * Defines the survivor rows: the data list supplies text cells, and the column list decides which
 * field each cell fills.
 */
#include "tables/character.h"

#include "tables/RowSource.h"

namespace {

constexpr std::array<TableColumn<characterRow>, characterRow::ColumnCount> kColumns{{
    {"id", &characterRow::_id},
    {"name", &characterRow::_name},
    {"skin_index", &characterRow::_skin_index},
    {"skin", &characterRow::_skin},
    {"skin_upgrade", &characterRow::_skin_upgrade},
    {"weapon_type", &characterRow::_weapon_type},
    {"weapon_id", &characterRow::_weapon_id},
    {"hp", &characterRow::_hp},
    {"get_type", &characterRow::_get_type},
    {"tier", &characterRow::_tier},
    {"min_waste_food", &characterRow::_min_waste_food},
    {"max_waste_food", &characterRow::_max_waste_food},
    {"min_waste_water", &characterRow::_min_waste_water},
    {"max_waste_water", &characterRow::_max_waste_water},
}};

constexpr character::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<characterRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/character.inc"
#undef TABLE_ROW
};

}  // namespace

characterRow::characterRow(std::string_view /*rowName*/, const Cells& cells) {
    // This has to run in the constructor body, after the fields' own initializers. Called from the
    // base constructor, it would write to strings not yet constructed, and the "= 0" initializers
    // would then wipe the converted numbers.
    ConvertCells(cells);
}

// The reference stays valid because kColumns has static storage.
const std::array<TableColumn<characterRow>, characterRow::ColumnCount>& characterRow::ColumnList() {
    return kColumns;
}

character::character() : GeneratedTable(kRows) {}
