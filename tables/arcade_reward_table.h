#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tables/GeneratedTable.h"
#include "tables/TableRow.h"

class arcade_reward_tableRow : public TableRow<arcade_reward_tableRow, 2> {
public:
    // The row name is not kept; the cells are converted in column order.
    arcade_reward_tableRow(std::string_view rowName, const Cells& cells);

    static const std::array<TableColumn<arcade_reward_tableRow>, 2>& ColumnList();

    int32_t _count_play = 0;
    int32_t _count_reward_bullet = 0;
};

// Arcade play-count steps "MISSION_01" to "MISSION_10" and the bullets each would reward. Nothing in
// the game reads the table yet.
class arcade_reward_table : public GeneratedTable<arcade_reward_table, arcade_reward_tableRow> {
public:
    enum class rowIds : int32_t {
#define TABLE_ROW(name, ...) name,
#include "tables/data/arcade_reward_table.inc"
#undef TABLE_ROW
    };

private:
    friend class TableHolder<arcade_reward_table>;
    arcade_reward_table();
};

using Nestedarcade_reward_table = TableHolder<arcade_reward_table>;
