/*
 * Checks the 100-row level table against a formula instead of a copied list of numbers. One test
 * fixes the shape and the names, the next recomputes both columns row by row, and the last goes
 * through Requirement and the row accessors, ending with names just outside the table.
 */
#include "tables/group_levelup_table.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "tests/tables/TableExpectations.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;

constexpr group_levelup_table::Source kCells[] = {
#define TABLE_ROW(name, ...) MakeRowSource<group_levelup_tableRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/group_levelup_table.inc"
#undef TABLE_ROW
};

// The nights needed at group level L, as every reader takes them.
int32_t Requirement(int32_t level) {
    // The level is a zero-based index, so Requirement(3) reads the row named Level_4. From the row
    // count upward the answer is 999999999, far above any row's value; the level must not be
    // negative.
    const auto& rows = group_levelup_table::Instance().Rows;
    return level < static_cast<int32_t>(rows.size()) ? rows[level]._next_level : 999999999;
}

TEST(group_levelup_tableTable, HasItsRowsColumnsAndNamesInOrder) {
    group_levelup_table& table = group_levelup_table::Instance();
    EXPECT_EQ(group_levelup_tableRow::Length, 2);
    EXPECT_EQ(campz::test::CountColumnKinds<group_levelup_tableRow>(),
              (campz::test::ColumnKindCount{2, 0, 0}));
    campz::test::ExpectRowsReadBackAsCells(table, kCells);
    ASSERT_EQ(table.Rows.size(), 100u);
    for (int32_t p = 0; p < 100; ++p) {
        EXPECT_EQ(table.rowNames[p], fmt::format("Level_{}", p + 1));
    }
}

TEST(group_levelup_tableTable, NextLevelFollowsTheCurveAndTotalDayIsItsRunningSum) {
    const auto& rows = group_levelup_table::Instance().Rows;
    int32_t sum = 0;
    for (int32_t n = 1; n <= 100; ++n) {
        const group_levelup_tableRow& row = rows[n - 1];
        // Levels 1 and 4 leave the formula: it would give 1 and 4, but the table holds 0 and 2.
        // Level 5 is back on it with 1 + 3 * 4 / 2 = 7.
        const int32_t curve = n == 1 ? 0 : n == 4 ? 2 : 1 + (n - 2) * (n - 1) / 2;
        EXPECT_EQ(row._next_level, curve) << "Level_" << n;
        sum += row._next_level;
        EXPECT_EQ(row._total_day, sum) << "Level_" << n;
        if (n > 1) {
            EXPECT_GE(row._next_level, rows[n - 2]._next_level) << "Level_" << n;
        }
        // Level_3 and Level_4 both need 2, so strict growth can be asked only from Level_5 on.
        if (n > 4) {
            EXPECT_GT(row._next_level, rows[n - 2]._next_level) << "Level_" << n;
        }
    }
    // The first five requirements are 0 + 1 + 2 + 2 + 7 = 12.
    EXPECT_EQ(rows[4]._total_day, 12);
    EXPECT_EQ(rows[99]._total_day, 161797);
}

TEST(group_levelup_tableTable, RequirementsAndAccessors) {
    EXPECT_EQ(Requirement(0), 0);
    EXPECT_EQ(Requirement(1), 1);
    EXPECT_EQ(Requirement(3), 2);
    EXPECT_EQ(Requirement(99), 4852);
    EXPECT_EQ(Requirement(100), 999999999);
    group_levelup_table& table = group_levelup_table::Instance();
    const group_levelup_tableRow* last = table.GetRow("Level_100");
    ASSERT_EQ(last, &table.Rows[99]);
    EXPECT_EQ(last->GetStringDataByIndex(1), "161797");
    EXPECT_EQ((*last)[0], "4852");
    EXPECT_EQ(last->GetStringDataByIndex(2), "");
    for (const char* name : {"Level_0", "Level_101"}) {
        // Built anew for each name, so the list compared below holds the error of that one lookup.
        LogCapture capture;
        EXPECT_EQ(table.GetRow(name), nullptr);
        EXPECT_EQ(
            capture.Texts(LogLevel::Error),
            (std::vector<std::string>{std::string(name) + " is not a member of the rowIds enumeration."}));
    }
}

}  // namespace
