#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tables/GeneratedTable.h"
#include "tables/TableRow.h"

class playerbook_tableRow : public TableRow<playerbook_tableRow, 8> {
public:
    // The row name is not kept; the cells are converted in column order.
    playerbook_tableRow(std::string_view rowName, const Cells& cells);

    static const std::array<TableColumn<playerbook_tableRow>, 8>& ColumnList();

    int32_t _book_id = 0;
    int32_t _player_id_0 = 0;
    int32_t _player_id_1 = 0;
    int32_t _player_id_2 = 0;
    int32_t _player_id_3 = 0;
    std::string _reward_type;
    int32_t _reward_num = 0;
    int32_t _cooltime = 0;
};

// The survivor book: 20 books of four survivors each. book_id is the row index, and the saved book states
// are one entry per row in this order.
class playerbook_table : public GeneratedTable<playerbook_table, playerbook_tableRow> {
public:
    enum class rowIds : int32_t {
#define TABLE_ROW(name, ...) name,
#include "tables/data/playerbook_table.inc"
#undef TABLE_ROW
    };

private:
    friend class TableHolder<playerbook_table>;
    playerbook_table();
};

using Nestedplayerbook_table = TableHolder<playerbook_table>;
