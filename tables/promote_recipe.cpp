/*
 * Holds the promotion recipes as compile-time rows and tells the row type which field each of the
 * fifteen columns fills.
 */
#include "tables/promote_recipe.h"

#include "tables/RowSource.h"

namespace {

// After three key columns come six item and count pairs: counting from 0, recipe n has its item at
// 2n + 1 and its count at 2n + 2, so recipe 6 fills 13 and 14. All fields are int32_t, so the
// compiler does not notice a misplaced entry.
constexpr std::array<TableColumn<promote_recipeRow>, promote_recipeRow::ColumnCount> kColumns{{
    {"char_tier", &promote_recipeRow::_char_tier},
    {"weapon_type", &promote_recipeRow::_weapon_type},
    {"promote_grade", &promote_recipeRow::_promote_grade},
    {"recipe_1_item", &promote_recipeRow::_recipe_1_item},
    {"recipe_1_count", &promote_recipeRow::_recipe_1_count},
    {"recipe_2_item", &promote_recipeRow::_recipe_2_item},
    {"recipe_2_count", &promote_recipeRow::_recipe_2_count},
    {"recipe_3_item", &promote_recipeRow::_recipe_3_item},
    {"recipe_3_count", &promote_recipeRow::_recipe_3_count},
    {"recipe_4_item", &promote_recipeRow::_recipe_4_item},
    {"recipe_4_count", &promote_recipeRow::_recipe_4_count},
    {"recipe_5_item", &promote_recipeRow::_recipe_5_item},
    {"recipe_5_count", &promote_recipeRow::_recipe_5_count},
    {"recipe_6_item", &promote_recipeRow::_recipe_6_item},
    {"recipe_6_count", &promote_recipeRow::_recipe_6_count},
}};

constexpr promote_recipe::Source kRows[] = {
#define TABLE_ROW(name, ...) MakeRowSource<promote_recipeRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/promote_recipe.inc"
#undef TABLE_ROW
};

}  // namespace

promote_recipeRow::promote_recipeRow(std::string_view /*rowName*/, const Cells& cells) {
    ConvertCells(cells);
}

// The list has static storage, so the returned reference stays valid for the whole run.
const std::array<TableColumn<promote_recipeRow>, promote_recipeRow::ColumnCount>&
promote_recipeRow::ColumnList() {
    return kColumns;
}

promote_recipe::promote_recipe() : GeneratedTable(kRows) {}
