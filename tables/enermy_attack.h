#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tables/GeneratedTable.h"
#include "tables/TableRow.h"

class enermy_attackRow : public TableRow<enermy_attackRow, 8> {
public:
    // The row name is not kept; the cells are converted in column order.
    enermy_attackRow(std::string_view rowName, const Cells& cells);

    static const std::array<TableColumn<enermy_attackRow>, 8>& ColumnList();

    std::string _id;
    std::string _name;
    int32_t _attack_type = 0;
    float _damage = 0.0f;
    float _damage_add = 0.0f;
    float _attack_delay = 0.0f;
    float _range = 0.0f;
    float _range_min = 0.0f;
};

// The 20 zombie attacks, looked up by the row names that the enemy rows carry. An attack is chosen while
// range_min <= distance < range; its damage grows by damage_add per enemy level.
class enermy_attack : public GeneratedTable<enermy_attack, enermy_attackRow> {
public:
    enum class rowIds : int32_t {
#define TABLE_ROW(name, ...) name,
#include "tables/data/enermy_attack.inc"
#undef TABLE_ROW
    };

private:
    friend class TableHolder<enermy_attack>;
    enermy_attack();
};

using Nestedenermy_attack = TableHolder<enermy_attack>;
