#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tables/GeneratedTable.h"
#include "tables/TableRow.h"

class map_help_rewardRow : public TableRow<map_help_rewardRow, 10> {
public:
    // The row name is not kept; the cells are converted in column order.
    map_help_rewardRow(std::string_view rowName, const Cells& cells);

    static const std::array<TableColumn<map_help_rewardRow>, 10>& ColumnList();

    int32_t _id = 0;
    std::string _name;
    int32_t _tier01_min = 0;
    int32_t _tier01_max = 0;
    int32_t _tier02_min = 0;
    int32_t _tier02_max = 0;
    int32_t _tier03_min = 0;
    int32_t _tier03_max = 0;
    int32_t _tier04_min = 0;
    int32_t _tier04_max = 0;
};

// For each of the 16 stage maps, the tier ranges of the survivor found on the day's help map: a draw
// in 1..10000 gives the first tier whose range min..max (inclusive) holds it; -1 at both ends marks a
// tier the map never offers. Readers scan Rows for the map id.
class map_help_reward : public GeneratedTable<map_help_reward, map_help_rewardRow> {
public:
    enum class rowIds : int32_t {
#define TABLE_ROW(name, ...) name,
#include "tables/data/map_help_reward.inc"
#undef TABLE_ROW
    };

private:
    friend class TableHolder<map_help_reward>;
    map_help_reward();
};

using Nestedmap_help_reward = TableHolder<map_help_reward>;
