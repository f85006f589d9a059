#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tables/GeneratedTable.h"
#include "tables/TableRow.h"

class characterRow : public TableRow<characterRow, 14> {
public:
    // The row name is not kept; the cells are converted in column order.
    characterRow(std::string_view rowName, const Cells& cells);

    static const std::array<TableColumn<characterRow>, 14>& ColumnList();

    int32_t _id = 0;
    std::string _name;
    int32_t _skin_index = 0;
    std::string _skin;
    std::string _skin_upgrade;
    int32_t _weapon_type = 0;
    int32_t _weapon_id = 0;
    int32_t _hp = 0;
    int32_t _get_type = 0;
    int32_t _tier = 0;
    int32_t _min_waste_food = 0;
    int32_t _max_waste_food = 0;
    int32_t _min_waste_water = 0;
    int32_t _max_waste_water = 0;
};

// The 88 survivors. A survivor's id is its row, so readers index Rows by survivor id and scan it by tier
// and get_type: ids 0-79 (get_type 0) may be drawn at random, four of every tier and weapon type; ids 80-87
// are given only by id.
class character : public GeneratedTable<character, characterRow> {
public:
    enum class rowIds : int32_t {
#define TABLE_ROW(name, ...) name,
#include "tables/data/character.inc"
#undef TABLE_ROW
    };

private:
    friend class TableHolder<character>;
    character();
};

using Nestedcharacter = TableHolder<character>;
