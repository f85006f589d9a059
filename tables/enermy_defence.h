#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tables/GeneratedTable.h"
#include "tables/TableRow.h"

class enermy_defenceRow : public TableRow<enermy_defenceRow, 7> {
public:
    // The row name is not kept; the cells are converted in column order.
    enermy_defenceRow(std::string_view rowName, const Cells& cells);

    static const std::array<TableColumn<enermy_defenceRow>, 7>& ColumnList();

    std::string _id;
    std::string _name;
    int32_t _defence_type = 0;
    float _hp = 0.0f;
    float _hp_add = 0.0f;
    int32_t _count = 0;
    float _count_add = 0.0f;
};

// The two zombie shields, looked up by the row name that an enemy row carries.
class enermy_defence : public GeneratedTable<enermy_defence, enermy_defenceRow> {
public:
    enum class rowIds : int32_t {
#define TABLE_ROW(name, ...) name,
#include "tables/data/enermy_defence.inc"
#undef TABLE_ROW
    };

private:
    friend class TableHolder<enermy_defence>;
    enermy_defence();
};

using Nestedenermy_defence = TableHolder<enermy_defence>;
