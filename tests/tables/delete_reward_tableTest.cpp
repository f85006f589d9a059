/*
 * Checks the rewards table that is keyed by tier and grade, both as raw cells and as the badge
 * amounts paid out. Row names have the form Player_tier_grade, and the 25 rows run through the
 * grades 0 to 4 inside each tier from 1 to 5. A badge count of -1 stands for none, which BadgesFor
 * turns into 0 for the payout test while the cell tests look at the -1 itself.
 */
#include "tables/delete_reward_table.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "tests/tables/TableExpectations.h"

namespace {

// The entries keep the order of the data file, and the read-back check compares the table's rows
// with them.
constexpr delete_reward_table::Source kCells[] = {
#define TABLE_ROW(name, ...) MakeRowSource<delete_reward_tableRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/delete_reward_table.inc"
#undef TABLE_ROW
};

// As the exile popup does: the row of the tier and grade, its badge counts with none as 0.
std::array<int32_t, 3> BadgesFor(int32_t tier, int32_t grade) {
    // The row is used without a null check, so callers must pass a tier from 1 to 5 and a grade
    // from 0 to 4.
    const delete_reward_tableRow* row =
        delete_reward_table::Instance().GetRow(fmt::format("Player_{}_{}", tier, grade));
    return {std::max(row->_count_upgrade01, 0), std::max(row->_count_upgrade02, 0),
            std::max(row->_count_upgrade03, 0)};
}

TEST(delete_reward_tableTable, HasARowForEveryTierAndGradeInOrder) {
    delete_reward_table& table = delete_reward_table::Instance();
    EXPECT_EQ(delete_reward_tableRow::Length, 6);
    EXPECT_EQ(campz::test::CountColumnKinds<delete_reward_tableRow>(),
              (campz::test::ColumnKindCount{6, 0, 0}));
    campz::test::ExpectRowsReadBackAsCells(table, kCells);
    // This must stop the test on a mismatch, because the loops below index up to row 24.
    ASSERT_EQ(table.Rows.size(), 25u);
    for (int32_t tier = 1; tier <= 5; ++tier) {
        for (int32_t grade = 0; grade <= 4; ++grade) {
            // Five grades per tier make the position 5 * (tier - 1) + grade: Player_4_1 is at 15 +
            // 1 = 16 and Player_5_4 at 20 + 4 = 24.
            const std::size_t index = static_cast<std::size_t>(5 * (tier - 1) + grade);
            const std::string name = fmt::format("Player_{}_{}", tier, grade);
            EXPECT_EQ(table.rowNames[index], name);
            EXPECT_EQ(table.GetRow(name), &table.Rows[index]);
        }
    }
    EXPECT_EQ(table.GetRow(delete_reward_table::rowIds::Player_5_4), &table.Rows[24]);
}

TEST(delete_reward_tableTable, CellsFollowTheirRules) {
    delete_reward_table& table = delete_reward_table::Instance();
    // These rows hold -1 in count_upgrade02, while the gold set below lists the rows that do not
    // hold -1 in count_upgrade03.
    const std::set<std::string> noSilver = {"Player_1_0", "Player_1_1", "Player_2_0",
                                            "Player_2_1", "Player_3_0", "Player_4_0"};
    const std::set<std::string> gold = {"Player_2_4", "Player_4_4", "Player_5_2", "Player_5_3", "Player_5_4"};
    for (std::size_t r = 0; r < table.Rows.size(); ++r) {
        const delete_reward_tableRow& row = table.Rows[r];
        const std::string& name = table.rowNames[r];
        EXPECT_EQ(row._food, row._water) << name;
        // Rows 20 to 24 are the five grades of tier 5, which share one exp and one food amount.
        if (r >= 20) {
            EXPECT_EQ(row._exp, 600) << name;
            EXPECT_EQ(row._food, 21) << name;
        }
        // Comparing two truth values checks both directions: the named row must hold -1, and no
        // other row may.
        EXPECT_EQ(row._count_upgrade01 == -1, name == "Player_1_2") << name;
        EXPECT_EQ(row._count_upgrade02 == -1, noSilver.contains(name)) << name;
        EXPECT_EQ(row._count_upgrade03 == -1, !gold.contains(name)) << name;
        for (int32_t c = 0; c < 6; ++c) {
            // No cell is 0, so a missing amount is written as -1, and that is allowed only from
            // column 3 on, where the badge counts start.
            EXPECT_NE(row[c], "0") << name << " column " << c;
            EXPECT_TRUE(c >= 3 || row[c] != "-1") << name << " column " << c;
        }
    }
}

TEST(delete_reward_tableTable, ExilePaysTheBadgesOfTierAndGrade) {
    EXPECT_EQ(BadgesFor(1, 0), (std::array<int32_t, 3>{1, 0, 0}));
    // Player_1_2 holds -1 in its first and third counts, so both come out as 0 and only the second
    // badge is paid.
    EXPECT_EQ(BadgesFor(1, 2), (std::array<int32_t, 3>{0, 1, 0}));
    EXPECT_EQ(BadgesFor(5, 3), (std::array<int32_t, 3>{30, 5, 2}));
    EXPECT_EQ(BadgesFor(5, 4), (std::array<int32_t, 3>{50, 25, 3}));
    delete_reward_table& table = delete_reward_table::Instance();
    const delete_reward_tableRow* first = table.GetRow("Player_1_0");
    EXPECT_EQ(first->GetStringData("exp"), "100");
    EXPECT_EQ(first->GetStringDataByIndex(5), "-1");
    // Index 5 is the last of the six columns; one past it gives an empty string.
    EXPECT_EQ(first->GetStringDataByIndex(6), "");
    EXPECT_EQ(table.GetRow("Player_4_1")->ToString(),
              "{exp : 900} {food : 18} {water : 18} {count_upgrade01 : 7} {count_upgrade02 : 2} "
              "{count_upgrade03 : -1} ");
    // The names step just outside the grid: tier 6, grade 5, tier 0 and a negative grade.
    for (const char* name : {"Player_6_0", "Player_1_5", "Player_0_0", "Player_1_-1"}) {
        campz::test::ExpectNoRowNamed(table, name);
    }
}

}  // namespace
