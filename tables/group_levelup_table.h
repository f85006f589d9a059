#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tables/GeneratedTable.h"
#include "tables/TableRow.h"

class group_levelup_tableRow : public TableRow<group_levelup_tableRow, 2> {
public:
    // The row name is not kept; the cells are converted in column order.
    group_levelup_tableRow(std::string_view rowName, const Cells& cells);

    static const std::array<TableColumn<group_levelup_tableRow>, 2>& ColumnList();

    int32_t _next_level = 0;
    int32_t _total_day = 0;
};

// The group level curve, 100 rows: Rows[L]._next_level is the survived nights needed at group level L to
// reach level L + 1. Level 100 has no row and no next level.
class group_levelup_table : public GeneratedTable<group_levelup_table, group_levelup_tableRow> {
public:
    enum class rowIds : int32_t {
#define TABLE_ROW(name, ...) name,
#include "tables/data/group_levelup_table.inc"
#undef TABLE_ROW
    };

private:
    friend class TableHolder<group_levelup_table>;
    group_levelup_table();
};

using Nestedgroup_levelup_table = TableHolder<group_levelup_table>;
