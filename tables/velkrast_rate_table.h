#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tables/GeneratedTable.h"
#include "tables/TableRow.h"

class velkrast_rate_tableRow : public TableRow<velkrast_rate_tableRow, 4> {
public:
    // The row name is not kept; the cells are converted in column order.
    velkrast_rate_tableRow(std::string_view rowName, const Cells& cells);

    static const std::array<TableColumn<velkrast_rate_tableRow>, 4>& ColumnList();

    float _rate_map_help = 0.0f;
    float _rate_map_boss = 0.0f;
    int32_t _levelup_add_bullet = 0;
    float _levelup_dmg_add_rate = 0.0f;
};

// Global tuning values in one row, read as Rows[0].
class velkrast_rate_table : public GeneratedTable<velkrast_rate_table, velkrast_rate_tableRow> {
public:
    enum class rowIds : int32_t {
#define TABLE_ROW(name, ...) name,
#include "tables/data/velkrast_rate_table.inc"
#undef TABLE_ROW
    };

private:
    friend class TableHolder<velkrast_rate_table>;
    velkrast_rate_table();
};

using Nestedvelkrast_rate_table = TableHolder<velkrast_rate_table>;
