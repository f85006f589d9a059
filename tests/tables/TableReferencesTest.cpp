#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/Log.h"
#include "tables/char_skill.h"
#include "tables/character.h"
#include "tables/playerbook_table.h"
#include "tables/promote_recipe.h"
#include "tables/weapon.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;

// Readers never test a lookup for null, so every reference between these tables must resolve.
TEST(TableReferences, EverySurvivorsWeaponResolvesInBothForms) {
    LogCapture capture;
    for (const characterRow& survivor : character::Instance().Rows) {
        const std::string base = "Weapon_" + std::to_string(survivor._weapon_id);
        for (const std::string& name : {base, base + "_Upgrade"}) {
            const weaponRow* row = weapon::Instance().GetRow(name);
            ASSERT_NE(row, nullptr) << "survivor " << survivor._id << ": " << name;
            EXPECT_EQ(row->_id, survivor._weapon_id);
        }
        if (survivor._id <= 80) {
            EXPECT_EQ(weapon::Instance().GetRow(base)->_type, survivor._weapon_type) << survivor._id;
        }
    }
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(TableReferences, EverySkillRowAndBookPlaceNamesASurvivor) {
    const auto survivors = static_cast<int32_t>(character::Instance().Rows.size());
    std::set<int32_t> withSkills;
    for (const char_skillRow& row : char_skill::Instance().Rows) {
        ASSERT_TRUE(row._char_id >= 0 && row._char_id < survivors) << row._char_id;
        withSkills.insert(row._char_id);
    }
    EXPECT_EQ(withSkills.size(), 88u);
    for (const playerbook_tableRow& book : playerbook_table::Instance().Rows) {
        for (const int32_t id :
             {book._player_id_0, book._player_id_1, book._player_id_2, book._player_id_3}) {
            EXPECT_TRUE(id >= 0 && id < survivors) << "Book_" << book._book_id;
        }
    }
}

TEST(TableReferences, EveryRecipeItemBelongsToTheItemVocabulary) {
    const std::set<int32_t> materials = {201, 202, 203, 204, 205, 206, 207, 208, 401, 402, 403};
    for (const promote_recipeRow& row : promote_recipe::Instance().Rows) {
        for (const int32_t item : {row._recipe_1_item, row._recipe_2_item, row._recipe_3_item,
                                   row._recipe_4_item, row._recipe_5_item, row._recipe_6_item}) {
            EXPECT_TRUE(item == -1 || materials.contains(item)) << item;
        }
    }
}

}  // namespace
