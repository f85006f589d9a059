/*
 * Supplies the stage maps as text rows and maps their eleven cells to one string field and ten
 * integer fields.
 */
#include "tables/map.h"

#include "tables/RowSource.h"

namespace {

constexpr std::array<TableColumn<mapRow>, mapRow::ColumnCount> kColumns{{
    {"id", &mapRow::_id},
    {"name", &mapRow::_name},
    {"level", &mapRow::_level},
    {"gas_waste", &mapRow::_gas_waste},
    {"ticket_waste", &mapRow::_ticket_waste},
    {"handicap", &mapRow::_handicap},
    {"enermy_count", &mapRow::_enermy_count},
    {"enermy_level_add", &mapRow::_enermy_level_add},
    {"help_tier_min", &mapRow::_help_tier_min},
    {"help_tier_max", &mapRow::_help_tier_max},
    {"field_width", &mapRow::_field_width},
}};

constexpr map::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<mapRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map.inc"
#undef TABLE_ROW
};

}  // namespace

mapRow::mapRow(std::string_view /*rowName*/, const Cells& cells) {
    ConvertCells(cells);
}

// The base class asks for this list again for each cell it converts, so it is returned by
// reference to the one static array instead of being copied.
const std::array<TableColumn<mapRow>, mapRow::ColumnCount>& mapRow::ColumnList() {
    return kColumns;
}

map::map() : GeneratedTable(kRows) {}
