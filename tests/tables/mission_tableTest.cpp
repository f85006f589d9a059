/*
 * Holds the mission table to its expected contents. The data list is expanded here into raw cells
 * that the table must read back, and the names, order, targets, rewards and ids are then compared
 * with patterns written out by hand. The tests read one shared table instance. Position, name and
 * key columns all encode group and level, so a lookup by name and an access by index must reach
 * the same object.
 */
#include "tables/mission_table.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>
#include <string>
#include <vector>

#include "tests/tables/TableExpectations.h"

namespace {

// Each entry of the list becomes one Source, and #name turns its first argument into the text of
// the row name. TABLE_ROW has to be defined before the include and is undefined after it, so the
// macro name is free again.
constexpr mission_table::Source kCells[] = {
#define TABLE_ROW(name, ...) MakeRowSource<mission_tableRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/mission_table.inc"
#undef TABLE_ROW
};

// The targets of levels 0 to 4, by group.
constexpr int32_t kTargets[26][5] = {
    {7, 30, 100, 365, 1000},
    {300, 3000, 30000, 300000, 3000000},
    {100, 1000, 10000, 100000, 1000000},
    {1, 10, 50, 100, 500},
    {5, 50, 100, 500, 1000},
    {5, 50, 100, 500, 1000},
    {1, 10, 100, 1000, 10000},
    {1, 10, 50, 100, 500},
    {1, 5, 10, 50, 100},
    {1, 10, 50, 100, 500},
    {1, 10, 50, 100, 500},
    {1, 10, 100, 1000, 10000},
    {1, 10, 50, 100, 500},
    {1, 10, 50, 100, 500},
    {1, 10, 50, 100, 500},
    {1, 10, 50, 100, 500},
    {3, 7, 10, 20, 30},
    {3, 7, 10, 20, 30},
    {3, 7, 10, 20, 30},
    {3, 7, 10, 20, 30},
    {3, 7, 10, 20, 30},
    {3, 7, 10, 20, 30},
    {1, 3, 5, 7, 10},
    {1, 3, 5, 7, 10},
    {1, 3, 5, 7, 10},
    {1, 3, 5, 7, 10},
};

TEST(mission_tableTable, HasItsRowsColumnsAndNamesInOrder) {
    mission_table& table = mission_table::Instance();
    EXPECT_EQ(mission_tableRow::Length, 6);
    EXPECT_EQ(campz::test::CountColumnKinds<mission_tableRow>(), (campz::test::ColumnKindCount{4, 0, 2}));
    campz::test::ExpectRowsReadBackAsCells(table, kCells);
    // Fatal, because the loops below index Rows up to 5 * 25 + 4 = 129.
    ASSERT_EQ(table.Rows.size(), 130u);
    for (int32_t group = 0; group < 26; ++group) {
        for (int32_t level = 0; level < 5; ++level) {
            const std::string name = fmt::format("Mission_{}_{}", group, level);
            const mission_tableRow* row = table.GetRow(name);
            // Addresses are compared, so GetRow has to return the element of Rows itself and not
            // an equal copy. Group 3, level 2 lies at 5 * 3 + 2 = 17.
            ASSERT_EQ(row, &table.Rows[5 * group + level]) << name;
            EXPECT_EQ(table.rowNames[5 * group + level], name);
            EXPECT_EQ(row->_mission_group_id, group) << name;
            EXPECT_EQ(row->_mission_level, level) << name;
            EXPECT_EQ(row->_check_count, kTargets[group][level]) << name;
            // Level 0 opens its group, so the row before it belongs to another group and is not
            // compared.
            if (level > 0) {
                EXPECT_GT(row->_check_count, table.Rows[5 * group + level - 1]._check_count) << name;
            }
        }
    }
    EXPECT_EQ(table.GetRow("Mission_3_2"), &table.Rows[17]);
    EXPECT_EQ(table.GetRow(mission_table::rowIds::Mission_25_4), &table.Rows[129]);
}

TEST(mission_tableTable, RewardsGrowByLevelAndPayEightyPerGroup) {
    const int32_t rewards[5] = {5, 10, 15, 20, 30};
    for (const mission_tableRow& row : mission_table::Instance().Rows) {
        EXPECT_EQ(row._reward_count, rewards[row._mission_level]) << row._mission_group_id;
    }
    int32_t total = 0;
    // One group is enough here, because the loop above ties each reward to its level alone: 5 + 10
    // + 15 + 20 + 30 = 80.
    for (int32_t level = 0; level < 5; ++level) {
        total += mission_table::Instance().Rows[5 * 7 + level]._reward_count;
    }
    EXPECT_EQ(total, 80);
}

TEST(mission_tableTable, AchievementIdsFollowTheirPattern) {
    std::set<std::string> ids;
    std::set<std::string> prefixes;
    for (const mission_tableRow& row : mission_table::Instance().Rows) {
        const std::string where = fmt::format("{}_{}", row._mission_group_id, row._mission_level);
        // Group 0 holds the text "null" in both columns and is left out of the sets; the other 25
        // groups with 5 levels each give the 125 ids counted below.
        if (row._mission_group_id == 0) {
            EXPECT_EQ(row._archieve_id, "null") << where;
            EXPECT_EQ(row._archieve_aos_id, "null") << where;
            continue;
        }
        // Levels 0 to 2 carry the same id in both columns, while levels 3 and 4 have one only in
        // _archieve_aos_id.
        EXPECT_EQ(row._archieve_id, row._mission_level <= 2 ? row._archieve_aos_id : "null") << where;
        const std::string& id = row._archieve_aos_id;
        EXPECT_TRUE(id.size() == 16 || id.size() == 18) << where << " " << id;
        // insert returns false in second when the id is already in the set, so a duplicate is
        // reported at the row that repeats it.
        EXPECT_TRUE(ids.insert(id).second) << where << " " << id;
        prefixes.insert(id.substr(0, 4));
    }
    EXPECT_EQ(ids.size(), 125u);
    EXPECT_EQ(prefixes.size(), 1u);
}

TEST(mission_tableTable, TellingRowsAndMisses) {
    mission_table& table = mission_table::Instance();
    EXPECT_EQ(table.Rows[0].ToString(),
              "{mission_group_id : 0} {mission_level : 0} {check_count : 7} {reward_count : 5} "
              "{archieve_id : null} {archieve_aos_id : null} ");
    const mission_tableRow* kills = table.GetRow("Mission_1_4");
    EXPECT_EQ(kills->_check_count, 3000000);
    EXPECT_EQ(kills->_reward_count, 30);
    EXPECT_EQ(kills->_archieve_id, "null");
    EXPECT_NE(kills->_archieve_aos_id, "null");
    const mission_tableRow* fence = table.GetRow("Mission_16_2");
    EXPECT_EQ(fence->_check_count, 10);
    EXPECT_EQ(fence->_reward_count, 15);
    EXPECT_NE(fence->_archieve_id, "null");
    EXPECT_EQ(fence->_archieve_id, fence->_archieve_aos_id);
    EXPECT_EQ(table.GetRow("Mission_25_4")->_check_count, 10);
    // Group 26 and level 5 are one past the end, the third name differs only in letter case, and
    // the last pads the group with a zero.
    for (const char* name : {"Mission_26_0", "Mission_0_5", "mission_0_0", "Mission_00_0"}) {
        campz::test::ExpectNoRowNamed(table, name);
    }
}

}  // namespace
