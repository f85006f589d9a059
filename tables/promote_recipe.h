#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tables/GeneratedTable.h"
#include "tables/TableRow.h"

class promote_recipeRow : public TableRow<promote_recipeRow, 15> {
public:
    // The row name is not kept; the cells are converted in column order.
    promote_recipeRow(std::string_view rowName, const Cells& cells);

    static const std::array<TableColumn<promote_recipeRow>, 15>& ColumnList();

    int32_t _char_tier = 0;
    int32_t _weapon_type = 0;
    int32_t _promote_grade = 0;
    int32_t _recipe_1_item = 0;
    int32_t _recipe_1_count = 0;
    int32_t _recipe_2_item = 0;
    int32_t _recipe_2_count = 0;
    int32_t _recipe_3_item = 0;
    int32_t _recipe_3_count = 0;
    int32_t _recipe_4_item = 0;
    int32_t _recipe_4_count = 0;
    int32_t _recipe_5_item = 0;
    int32_t _recipe_5_count = 0;
    int32_t _recipe_6_item = 0;
    int32_t _recipe_6_count = 0;
};

// Promotion materials, 80 rows: the row whose char_tier, weapon_type and promote_grade equal a survivor's
// tier, weapon type and current grade names up to six (item, count) places; item -1 marks an empty place.
class promote_recipe : public GeneratedTable<promote_recipe, promote_recipeRow> {
public:
    enum class rowIds : int32_t {
#define TABLE_ROW(name, ...) name,
#include "tables/data/promote_recipe.inc"
#undef TABLE_ROW
    };

private:
    friend class TableHolder<promote_recipe>;
    promote_recipe();
};

using Nestedpromote_recipe = TableHolder<promote_recipe>;
