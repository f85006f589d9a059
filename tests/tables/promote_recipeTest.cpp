/*
 * Checks the promote recipe table, in which a row is found by tier, grade and weapon type and
 * lists up to six materials as item and count pairs. The helpers turn the twelve flat columns into
 * pairs, drop the unused ones and repeat the search that readers of the table perform. The tests
 * then check the layout of the places, the badge counts and a few complete rows. Grades count from
 * 0 in the column but from 1 in the row name, so the two must not be mixed up.
 */
#include "tables/promote_recipe.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "tests/tables/TableExpectations.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;

// Expands the data list into raw cells, which ExpectRowsReadBackAsCells compares with the loaded
// table.
constexpr promote_recipe::Source kCells[] = {
#define TABLE_ROW(name, ...) MakeRowSource<promote_recipeRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/promote_recipe.inc"
#undef TABLE_ROW
};

using Material = std::pair<int32_t, int32_t>;

// The six (item, count) places of a row, in place order.
std::vector<Material> Places(const promote_recipeRow& row) {
    return {{row._recipe_1_item, row._recipe_1_count}, {row._recipe_2_item, row._recipe_2_count},
            {row._recipe_3_item, row._recipe_3_count}, {row._recipe_4_item, row._recipe_4_count},
            {row._recipe_5_item, row._recipe_5_count}, {row._recipe_6_item, row._recipe_6_count}};
}

// As every reader does: the first row whose tier, grade and weapon type match; none when no row does.
const promote_recipeRow* Recipe(int32_t tier, int32_t grade, int32_t weaponType) {
    // A linear search in row order, so if two rows had the same three keys, only the earlier one
    // would ever be found.
    for (const promote_recipeRow& row : promote_recipe::Instance().Rows) {
        if (row._char_tier == tier && row._promote_grade == grade && row._weapon_type == weaponType) {
            return &row;
        }
    }
    return nullptr;
}

// Places whose item is not -1, in order.
std::vector<Material> Materials(const promote_recipeRow& row) {
    std::vector<Material> materials;
    for (const Material& place : Places(row)) {
        // Only the item decides whether a place is used. A place with a real item and count 0 is
        // kept, which matters for the recipe Promote_5_0_2.
        if (place.first != -1) {
            materials.push_back(place);
        }
    }
    return materials;
}

TEST(promote_recipeTable, HasItsRowsColumnsAndNamesInOrder) {
    promote_recipe& table = promote_recipe::Instance();
    EXPECT_EQ(promote_recipeRow::Length, 15);
    EXPECT_EQ(campz::test::CountColumnKinds<promote_recipeRow>(), (campz::test::ColumnKindCount{15, 0, 0}));
    campz::test::ExpectRowsReadBackAsCells(table, kCells);
    for (int32_t w = 0; w < 4; ++w) {
        for (int32_t t = 1; t <= 5; ++t) {
            for (int32_t g = 0; g < 4; ++g) {
                // Rows are ordered by weapon type, then tier, then grade: 5 tiers of 4 grades make
                // 20 rows per type. Type 2, tier 3, grade 1 gives 40 + 8 + 1 = 49, and that row is
                // named Promote_3_2_2.
                const std::size_t index = static_cast<std::size_t>(20 * w + 4 * (t - 1) + g);
                EXPECT_EQ(table.rowNames[index], fmt::format("Promote_{}_{}_{}", t, w, g + 1));
                // Because Recipe returns the first match, getting this very address also shows
                // that no earlier row has the same three keys.
                EXPECT_EQ(Recipe(t, g, w), &table.Rows[index]);
            }
        }
    }
}

TEST(promote_recipeTable, MaterialsFillThePlacesInTheStatedLayout) {
    const std::set<int32_t> equipment = {201, 202, 203, 204, 205, 206, 207, 208};
    for (const promote_recipeRow& row : promote_recipe::Instance().Rows) {
        const std::string name =
            fmt::format("tier {} type {} grade {}", row._char_tier, row._weapon_type, row._promote_grade);
        const std::vector<Material> places = Places(row);
        const std::vector<Material> materials = Materials(row);
        // No gap: every place after the last material is -1, -1.
        for (std::size_t p = materials.size(); p < 6; ++p) {
            // If an unused place stood between two used ones, the material count would be one
            // lower than the position of the last used place, and that place would fail here.
            EXPECT_EQ(places[p], Material(-1, -1)) << name;
        }
        // Fatal, so that materials[0] below exists and the subtraction further down cannot wrap
        // around.
        ASSERT_GE(materials.size(), 4u) << name;
        EXPECT_EQ(materials[0].first, 401) << name;
        std::size_t next = 1;
        for (const int32_t badge : {402, 403}) {
            // Steps over 402 and then 403 where they are present, so both are optional but their
            // order is fixed. With items 401, 402, 201 next goes from 1 to 2 at badge 402 and
            // stays there at badge 403.
            next += next < materials.size() && materials[next].first == badge ? 1 : 0;
        }
        // After the badges exactly three places remain, and the set below requires them to be
        // three different equipment items.
        ASSERT_EQ(materials.size() - next, 3u) << name;
        std::set<int32_t> items;
        int32_t total = 0;
        for (std::size_t p = next; p < materials.size(); ++p) {
            EXPECT_TRUE(equipment.contains(materials[p].first)) << name;
            items.insert(materials[p].first);
            total += materials[p].second;
        }
        EXPECT_EQ(items.size(), 3u) << name;
        const int32_t totals[5][4] = {
            {9, 30, 60, 90}, {30, 60, 100, 100}, {60, 74, 100, 150}, {40, 60, 74, 150}, {40, 40, 90, 152}};
        // Only the sum of the three counts is fixed by tier and grade; the split may differ by
        // weapon type. Tier 1, grade 1, type 0 has 11 + 12 + 7 = 30.
        EXPECT_EQ(total, totals[row._char_tier - 1][row._promote_grade]) << name;
        // This recipe lists item 403 with count 0. It still occupies a place, so the row has six
        // materials where the other types of the same tier and grade have five.
        const bool goldException = row._char_tier == 5 && row._weapon_type == 0 && row._promote_grade == 1;
        // The count is 401 plus three equipment items, plus one for each further badge listed: 402
        // from grade 1 on and from tier 4 already at grade 0, 403 at grade 3 and from tier 3
        // already at grade 2.
        const std::size_t expectedCount = goldException             ? 6
                                          : row._promote_grade == 3 ? 6
                                          : row._promote_grade == 2 ? (row._char_tier >= 3 ? 6 : 5)
                                          : row._promote_grade == 1 ? 5
                                                                    : (row._char_tier >= 4 ? 5 : 4);
        EXPECT_EQ(materials.size(), expectedCount) << name;
    }
}

TEST(promote_recipeTable, BadgesFollowTierAndGradeForEveryWeaponType) {
    // Per tier, per grade: the counts of 401, 402 and 403 (0 where the recipe has none).
    const int32_t badges[5][4][3] = {
        {{5, 0, 0}, {10, 1, 0}, {30, 5, 0}, {50, 10, 1}},
        {{10, 0, 0}, {30, 5, 0}, {70, 10, 0}, {100, 15, 1}},
        {{30, 0, 0}, {50, 5, 0}, {100, 10, 1}, {200, 20, 3}},
        {{50, 5, 0}, {100, 10, 0}, {200, 20, 2}, {300, 30, 4}},
        {{100, 10, 0}, {200, 20, 0}, {300, 30, 3}, {400, 40, 5}},
    };
    for (const promote_recipeRow& row : promote_recipe::Instance().Rows) {
        // Starting from 0 makes a badge that is absent and a badge with count 0 look the same, so
        // the exceptional recipe needs no special case in this test.
        int32_t counts[3] = {0, 0, 0};
        for (const Material& material : Materials(row)) {
            // The range check keeps the index into counts between 0 and 2; the equipment items
            // fall outside it.
            if (material.first >= 401 && material.first <= 403) {
                counts[material.first - 401] = material.second;
            }
        }
        const int32_t* expected = badges[row._char_tier - 1][row._promote_grade];
        for (int b = 0; b < 3; ++b) {
            EXPECT_EQ(counts[b], expected[b]) << "tier " << row._char_tier << " type " << row._weapon_type
                                              << " grade " << row._promote_grade << " badge " << 401 + b;
        }
    }
}

TEST(promote_recipeTable, TellingRowsStandAsGiven) {
    const promote_recipeRow* first = Recipe(1, 0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Materials(*first), (std::vector<Material>{{401, 5}, {201, 3}, {204, 3}, {208, 3}}));
    const promote_recipeRow* second = Recipe(1, 1, 0);
    ASSERT_EQ(second, &promote_recipe::Instance().Rows[1]);
    EXPECT_EQ(Places(*second),
              (std::vector<Material>{{401, 10}, {402, 1}, {202, 11}, {205, 12}, {207, 7}, {-1, -1}}));
    // The one recipe that holds a gold badge with count 0.
    const promote_recipeRow* gold = Recipe(5, 1, 0);
    // The same row must be reached by key and by name: grade 1 in the column is the suffix 2 in
    // the name.
    ASSERT_EQ(gold, promote_recipe::Instance().GetRow("Promote_5_0_2"));
    EXPECT_EQ(Places(*gold),
              (std::vector<Material>{{401, 200}, {402, 20}, {403, 0}, {202, 14}, {208, 13}, {207, 13}}));
    // Shows that the place with count 0 belongs to weapon type 0 only.
    for (int32_t type = 1; type < 4; ++type) {
        EXPECT_EQ(Materials(*Recipe(5, 1, type)).size(), 5u);
    }
    const promote_recipeRow* last = Recipe(5, 3, 3);
    ASSERT_EQ(last, &promote_recipe::Instance().Rows[79]);
    EXPECT_EQ(Places(*last),
              (std::vector<Material>{{401, 400}, {402, 40}, {403, 5}, {208, 51}, {203, 50}, {201, 51}}));
}

TEST(promote_recipeTable, TopGradeHasNoRecipeAndMissesAreLogged) {
    for (int32_t tier = 1; tier <= 5; ++tier) {
        for (int32_t type = 0; type < 4; ++type) {
            // The stored grades are 0 to 3, so a search for grade 4 runs through all rows and ends
            // in nullptr.
            EXPECT_EQ(Recipe(tier, 4, type), nullptr);
        }
    }
    const promote_recipeRow& row = promote_recipe::Instance().Rows[0];
    // Index 15 is one past the last column, and the places end at 6, so both accessors return
    // empty text.
    EXPECT_EQ(row.GetStringDataByIndex(15), "");
    EXPECT_EQ(row.GetStringData("recipe_7_item"), "");
    LogCapture capture;
    // The last part of a row name starts at 1, so a name ending in grade 0 does not exist.
    EXPECT_EQ(promote_recipe::Instance().GetRow("Promote_1_0_0"), nullptr);
    EXPECT_EQ(capture.Texts(LogLevel::Error),
              (std::vector<std::string>{"Promote_1_0_0 is not a member of the rowIds enumeration."}));
}

}  // namespace
