/*
 * Compares the arcade reward table with its compiled-in data, then with the rule its ten steps
 * follow, and finally tries the ways to read a cell and to miss a row.
 */
#include "tables/arcade_reward_table.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "tests/tables/TableExpectations.h"

namespace {

// Each TABLE_ROW line of the data becomes one expected row, with its name turned into text by
// #name. The macro is undefined right after the include.
constexpr arcade_reward_table::Source kCells[] = {
#define TABLE_ROW(name, ...) MakeRowSource<arcade_reward_tableRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/arcade_reward_table.inc"
#undef TABLE_ROW
};

TEST(arcade_reward_tableTable, StepsRewardTenBulletsEachAndNeverAskFewerPlays) {
    arcade_reward_table& table = arcade_reward_table::Instance();
    EXPECT_EQ(arcade_reward_tableRow::Length, 2);
    EXPECT_EQ(campz::test::CountColumnKinds<arcade_reward_tableRow>(),
              (campz::test::ColumnKindCount{2, 0, 0}));
    campz::test::ExpectRowsReadBackAsCells(table, kCells);
    ASSERT_EQ(table.Rows.size(), 10u);
    const int32_t plays[10] = {1, 3, 5, 7, 10, 10, 10, 10, 10, 10};
    for (int32_t n = 1; n <= 10; ++n) {
        // Two digits with a leading zero: step 1 is MISSION_01 at index 0, which is why
        // "MISSION_1" is a miss below.
        const std::string name = fmt::format("MISSION_{:02}", n);
        EXPECT_EQ(table.rowNames[n - 1], name);
        const arcade_reward_tableRow* row = table.GetRow(name);
        ASSERT_EQ(row, &table.Rows[n - 1]);
        EXPECT_EQ(row->_count_reward_bullet, 10 * n) << name;
        EXPECT_EQ(row->_count_play, plays[n - 1]) << name;
    }
}

TEST(arcade_reward_tableTable, AccessorsAndMisses) {
    arcade_reward_table& table = arcade_reward_table::Instance();
    EXPECT_EQ(table.rowNames[9], "MISSION_10");
    EXPECT_EQ(table.GetRow(arcade_reward_table::rowIds::MISSION_10)->_count_reward_bullet, 100);
    EXPECT_EQ(table.Rows[0].ToString(), "{count_play : 1} {count_reward_bullet : 10} ");
    const arcade_reward_tableRow& second = *table.GetRow("MISSION_02");
    EXPECT_EQ(second.GetStringDataByIndex(0), "3");
    EXPECT_EQ(second[1], "20");
    // With two columns the valid indexes are 0 and 1; index 2 reads as an empty text through both
    // accessors.
    EXPECT_EQ(second[2], "");
    EXPECT_EQ(second.GetStringDataByIndex(2), "");
    EXPECT_EQ(second.GetStringData("count_play"), "3");
    campz::test::ExpectNoRowNamed(table, "MISSION_1");
    campz::test::ExpectNoRowNamed(table, "MISSION_11");
}

}  // namespace
