#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tables/GeneratedTable.h"
#include "tables/TableRow.h"

class char_skillRow : public TableRow<char_skillRow, 10> {
public:
    // The row name is not kept; the cells are converted in column order.
    char_skillRow(std::string_view rowName, const Cells& cells);

    static const std::array<TableColumn<char_skillRow>, 10>& ColumnList();

    int32_t _char_id = 0;
    int32_t _skill_id = 0;
    int32_t _unlock_level = 0;
    int32_t _target = 0;
    float _value_1 = 0.0f;
    float _value_1_up = 0.0f;
    float _value_2 = 0.0f;
    float _value_2_up = 0.0f;
    float _value_3 = 0.0f;
    float _value_3_up = 0.0f;
};

// The survivors' skills, 652 rows; readers scan Rows for a survivor's char_id. A survivor's grade selects
// value_n (grade 0) or value_n_up (grades 1 to 4); -1 marks an unused parameter, and an unlock_level of -1 a
// special skill, which counts at every level.
class char_skill : public GeneratedTable<char_skill, char_skillRow> {
public:
    enum class rowIds : int32_t {
#define TABLE_ROW(name, ...) name,
#include "tables/data/char_skill.inc"
#undef TABLE_ROW
    };

private:
    friend class TableHolder<char_skill>;
    char_skill();
};

using Nestedchar_skill = TableHolder<char_skill>;
