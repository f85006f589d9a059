/*
 * Supplies the survivor book table with its compiled-in rows and the column-to-field list used to
 * fill them.
 */
#include "tables/playerbook_table.h"

#include "tables/RowSource.h"

namespace {

constexpr std::array<TableColumn<playerbook_tableRow>, playerbook_tableRow::ColumnCount> kColumns{{
    {"book_id", &playerbook_tableRow::_book_id},
    {"player_id_0", &playerbook_tableRow::_player_id_0},
    {"player_id_1", &playerbook_tableRow::_player_id_1},
    {"player_id_2", &playerbook_tableRow::_player_id_2},
    {"player_id_3", &playerbook_tableRow::_player_id_3},
    {"reward_type", &playerbook_tableRow::_reward_type},
    {"reward_num", &playerbook_tableRow::_reward_num},
    {"cooltime", &playerbook_tableRow::_cooltime},
}};

// Row order carries meaning: moving a line in the data file shifts its rowIds value too, and saved
// book states, kept by position, would then belong to other books.
constexpr playerbook_table::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<playerbook_tableRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/playerbook_table.inc"
#undef TABLE_ROW
};

}  // namespace

// Conversion runs in the body, after the default initializers, so they cannot overwrite converted
// values.
playerbook_tableRow::playerbook_tableRow(std::string_view /*rowName*/, const Cells& cells) {
    ConvertCells(cells);
}

const std::array<TableColumn<playerbook_tableRow>, playerbook_tableRow::ColumnCount>&
playerbook_tableRow::ColumnList() {
    return kColumns;
}

playerbook_table::playerbook_table() : GeneratedTable(kRows) {}
