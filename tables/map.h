#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tables/GeneratedTable.h"
#include "tables/TableRow.h"

class mapRow : public TableRow<mapRow, 11> {
public:
    // The row name is not kept; the cells are converted in column order.
    mapRow(std::string_view rowName, const Cells& cells);

    static const std::array<TableColumn<mapRow>, 11>& ColumnList();

    int32_t _id = 0;
    std::string _name;
    int32_t _level = 0;
    int32_t _gas_waste = 0;
    int32_t _ticket_waste = 0;
    int32_t _handicap = 0;
    int32_t _enermy_count = 0;
    int32_t _enermy_level_add = 0;
    int32_t _help_tier_min = 0;
    int32_t _help_tier_max = 0;
    int32_t _field_width = 0;
};

// The 16 stage maps in ascending map id (100 x zone + place, zones 1 to 3). Readers find a map by
// scanning Rows for its id; no saved value is a row index.
class map : public GeneratedTable<map, mapRow> {
public:
    enum class rowIds : int32_t {
#define TABLE_ROW(name, ...) name,
#include "tables/data/map.inc"
#undef TABLE_ROW
    };

private:
    friend class TableHolder<map>;
    map();
};

using Nestedmap = TableHolder<map>;
