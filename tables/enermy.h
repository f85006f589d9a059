#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tables/GeneratedTable.h"
#include "tables/TableRow.h"

class enermyRow : public TableRow<enermyRow, 16> {
public:
    // The row name is not kept; the cells are converted in column order.
    enermyRow(std::string_view rowName, const Cells& cells);

    static const std::array<TableColumn<enermyRow>, 16>& ColumnList();

    int32_t _id = 0;
    std::string _name;
    std::string _prefab_name;
    std::string _skin_name;
    int32_t _type = 0;
    std::string _attack_type_01;
    std::string _attack_type_02;
    std::string _attack_type_03;
    std::string _defence_type;
    int32_t _move_type = 0;
    int32_t _death_type = 0;
    float _hp = 0.0f;
    float _hp_add = 0.0f;
    float _move_speed = 0.0f;
    float _move_speed_add = 0.0f;
    float _move_speed_max = 0.0f;
};

// The 83 zombie kinds. The battle looks a kind up by the row name "Enermy_" + id and draws arcade
// enemies from Rows by position. The attack places name rows of enermy_attack and the shield place a
// row of enermy_defence, or hold "null"; a "null" attack place is never followed by a set one.
class enermy : public GeneratedTable<enermy, enermyRow> {
public:
    enum class rowIds : int32_t {
#define TABLE_ROW(name, ...) name,
#include "tables/data/enermy.inc"
#undef TABLE_ROW
    };

private:
    friend class TableHolder<enermy>;
    enermy();
};

using Nestedenermy = TableHolder<enermy>;
