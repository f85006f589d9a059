#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tables/GeneratedTable.h"
#include "tables/TableRow.h"

class dispatch_map_tableRow : public TableRow<dispatch_map_tableRow, 9> {
public:
    // The row name is not kept; the cells are converted in column order.
    dispatch_map_tableRow(std::string_view rowName, const Cells& cells);

    static const std::array<TableColumn<dispatch_map_tableRow>, 9>& ColumnList();

    int32_t _dispatch_id = 0;
    std::string _map_name;
    int32_t _rate = 0;
    int32_t _reward_map_id = 0;
    int32_t _difficult_add = 0;
    int32_t _fail_min_rate = 0;
    int32_t _fail_max_rate = 0;
    int32_t _time_min = 0;
    int32_t _time_max = 0;
};

// The 20 dispatch destinations. A dispatch offer keeps its destination as a row index, saved with it,
// so the row order is part of the save. A destination is drawn by rate; its loot comes from the map
// loot table of reward_map_id.
class dispatch_map_table : public GeneratedTable<dispatch_map_table, dispatch_map_tableRow> {
public:
    enum class rowIds : int32_t {
#define TABLE_ROW(name, ...) name,
#include "tables/data/dispatch_map_table.inc"
#undef TABLE_ROW
    };

private:
    friend class TableHolder<dispatch_map_table>;
    dispatch_map_table();
};

using Nesteddispatch_map_table = TableHolder<dispatch_map_table>;
