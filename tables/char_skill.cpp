/*
 * Binds the ten skill columns to their fields and passes the data list, as named rows of text
 * cells, to the table base.
 */
#include "tables/char_skill.h"

#include "tables/RowSource.h"

namespace {

// The first four entries lead to int32_t fields, the last six to float fields. Position is also
// the public column index: GetStringDataByIndex(9) gives value_3_up, while 10 is out of range and
// gives an empty text.
constexpr std::array<TableColumn<char_skillRow>, char_skillRow::ColumnCount> kColumns{{
    {"char_id", &char_skillRow::_char_id},
    {"skill_id", &char_skillRow::_skill_id},
    {"unlock_level", &char_skillRow::_unlock_level},
    {"target", &char_skillRow::_target},
    {"value_1", &char_skillRow::_value_1},
    {"value_1_up", &char_skillRow::_value_1_up},
    {"value_2", &char_skillRow::_value_2},
    {"value_2_up", &char_skillRow::_value_2_up},
    {"value_3", &char_skillRow::_value_3},
    {"value_3_up", &char_skillRow::_value_3_up},
}};

constexpr char_skill::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<char_skillRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/char_skill.inc"
#undef TABLE_ROW
};

}  // namespace

char_skillRow::char_skillRow(std::string_view /*rowName*/, const Cells& cells) {
    ConvertCells(cells);
}

const std::array<TableColumn<char_skillRow>, char_skillRow::ColumnCount>& char_skillRow::ColumnList() {
    return kColumns;
}

char_skill::char_skill() : GeneratedTable(kRows) {}
