/*
 * Builds the help-map reward table from compiled-in rows and pairs each column name with the field
 * that receives its cell.
 */
#include "tables/map_help_reward.h"

#include "tables/RowSource.h"

namespace {

// Order matters: swapping a tier's min and max entries still compiles, since both are int32_t, but
// would load the range reversed.
constexpr std::array<TableColumn<map_help_rewardRow>, map_help_rewardRow::ColumnCount> kColumns{{
    {"id", &map_help_rewardRow::_id},
    {"name", &map_help_rewardRow::_name},
    {"tier01_min", &map_help_rewardRow::_tier01_min},
    {"tier01_max", &map_help_rewardRow::_tier01_max},
    {"tier02_min", &map_help_rewardRow::_tier02_min},
    {"tier02_max", &map_help_rewardRow::_tier02_max},
    {"tier03_min", &map_help_rewardRow::_tier03_min},
    {"tier03_max", &map_help_rewardRow::_tier03_max},
    {"tier04_min", &map_help_rewardRow::_tier04_min},
    {"tier04_max", &map_help_rewardRow::_tier04_max},
}};

// The header expands the same data file into rowIds, so each id equals its row's index here.
constexpr map_help_reward::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<map_help_rewardRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_help_reward.inc"
#undef TABLE_ROW
};

}  // namespace

map_help_rewardRow::map_help_rewardRow(std::string_view /*rowName*/, const Cells& cells) {
    ConvertCells(cells);
}

const std::array<TableColumn<map_help_rewardRow>, map_help_rewardRow::ColumnCount>&
map_help_rewardRow::ColumnList() {
    return kColumns;
}

map_help_reward::map_help_reward() : GeneratedTable(kRows) {}
