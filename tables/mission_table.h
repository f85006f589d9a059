#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tables/GeneratedTable.h"
#include "tables/TableRow.h"

class mission_tableRow : public TableRow<mission_tableRow, 6> {
public:
    // The row name is not kept; the cells are converted in column order.
    mission_tableRow(std::string_view rowName, const Cells& cells);

    static const std::array<TableColumn<mission_tableRow>, 6>& ColumnList();

    int32_t _mission_group_id = 0;
    int32_t _mission_level = 0;
    int32_t _check_count = 0;
    int32_t _reward_count = 0;
    std::string _archieve_id;
    std::string _archieve_aos_id;
};

// The 26 achievement groups of five levels each, 130 rows named "Mission_<group>_<level>" at row
// 5 x group + level. A level is reached when the group's counter reaches check_count; claiming it pays
// reward_count special bullets.
class mission_table : public GeneratedTable<mission_table, mission_tableRow> {
public:
    enum class rowIds : int32_t {
#define TABLE_ROW(name, ...) name,
#include "tables/data/mission_table.inc"
#undef TABLE_ROW
    };

private:
    friend class TableHolder<mission_table>;
    mission_table();
};

using Nestedmission_table = TableHolder<mission_table>;
