/*
 * Supplies the weapon table's column list, its constant row sources and the constructor that fills
 * a row. Each entry of weapon.inc becomes a row source here and a rowIds enumerator in the header,
 * so both follow the order of that list. A row is filled by position, which ties the column list
 * to the cell order of the data.
 */
#include "tables/weapon.h"

#include "tables/RowSource.h"

namespace {

// Position links a cell to its field: the eighth cell of a row fills _penetration_rate. A column
// moved here must move in weapon.inc too, and an added one also needs a higher count than 39 in
// weaponRow.
constexpr std::array<TableColumn<weaponRow>, weaponRow::ColumnCount> kColumns{{
    {"id", &weaponRow::_id},
    {"name", &weaponRow::_name},
    {"type", &weaponRow::_type},
    {"damage", &weaponRow::_damage},
    {"min_damage", &weaponRow::_min_damage},
    {"max_damage", &weaponRow::_max_damage},
    {"bullet_per_shot", &weaponRow::_bullet_per_shot},
    {"penetration_rate", &weaponRow::_penetration_rate},
    {"min_penetration_rate", &weaponRow::_min_penetration_rate},
    {"max_penetration_rate", &weaponRow::_max_penetration_rate},
    {"velkrast_dmg", &weaponRow::_velkrast_dmg},
    {"min_velkrast_dmg", &weaponRow::_min_velkrast_dmg},
    {"max_velkrast_dmg", &weaponRow::_max_velkrast_dmg},
    {"range", &weaponRow::_range},
    {"min_range", &weaponRow::_min_range},
    {"max_range", &weaponRow::_max_range},
    {"attack_delay", &weaponRow::_attack_delay},
    {"min_attack_delay", &weaponRow::_min_attack_delay},
    {"max_attack_delay", &weaponRow::_max_attack_delay},
    {"reload", &weaponRow::_reload},
    {"min_reload", &weaponRow::_min_reload},
    {"max_reload", &weaponRow::_max_reload},
    {"move_speed", &weaponRow::_move_speed},
    {"min_move_speed", &weaponRow::_min_move_speed},
    {"max_move_speed", &weaponRow::_max_move_speed},
    {"magazine", &weaponRow::_magazine},
    {"min_magazine", &weaponRow::_min_magazine},
    {"max_magazine", &weaponRow::_max_magazine},
    {"moa_click", &weaponRow::_moa_click},
    {"min_moa_click", &weaponRow::_min_moa_click},
    {"max_moa_click", &weaponRow::_max_moa_click},
    {"moa_press", &weaponRow::_moa_press},
    {"min_moa_press", &weaponRow::_min_moa_press},
    {"max_moa_press", &weaponRow::_max_moa_press},
    {"burst_mode", &weaponRow::_burst_mode},
    {"burst_num", &weaponRow::_burst_num},
    {"min_burst_num", &weaponRow::_min_burst_num},
    {"max_burst_num", &weaponRow::_max_burst_num},
    {"burst_attack_delay", &weaponRow::_burst_attack_delay},
}};

// The row name is the entry's own spelling made a string, so it matches the enumerator exactly.
constexpr weapon::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<weaponRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/weapon.inc"
#undef TABLE_ROW
};

}  // namespace

// Conversion waits for the body because the default member initializers run before it and would
// otherwise reset the fields.
weaponRow::weaponRow(std::string_view /*rowName*/, const Cells& cells) {
    ConvertCells(cells);
}

// The list has static storage, so the reference stays valid for the whole run.
const std::array<TableColumn<weaponRow>, weaponRow::ColumnCount>& weaponRow::ColumnList() {
    return kColumns;
}

weapon::weapon() : GeneratedTable(kRows) {}
