#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tables/GeneratedTable.h"
#include "tables/TableRow.h"

class delete_reward_tableRow : public TableRow<delete_reward_tableRow, 6> {
public:
    // The row name is not kept; the cells are converted in column order.
    delete_reward_tableRow(std::string_view rowName, const Cells& cells);

    static const std::array<TableColumn<delete_reward_tableRow>, 6>& ColumnList();

    int32_t _exp = 0;
    int32_t _food = 0;
    int32_t _water = 0;
    int32_t _count_upgrade01 = 0;
    int32_t _count_upgrade02 = 0;
    int32_t _count_upgrade03 = 0;
};

// The badges paid back for exiling a survivor, looked up by "Player_<tier>_<grade>" (tier 1 to 5, grade
// 0 to 4) at row 5 x (tier - 1) + grade; -1 in a badge column pays none.
class delete_reward_table : public GeneratedTable<delete_reward_table, delete_reward_tableRow> {
public:
    enum class rowIds : int32_t {
#define TABLE_ROW(name, ...) name,
#include "tables/data/delete_reward_table.inc"
#undef TABLE_ROW
    };

private:
    friend class TableHolder<delete_reward_table>;
    delete_reward_table();
};

using Nesteddelete_reward_table = TableHolder<delete_reward_table>;
