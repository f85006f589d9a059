/*
 * Checks two reward tables of the same row type together: the plain one and the hell one, which is
 * derived from it by rule. Both go through one layout check for grouping, naming and item texts.
 * The plain rewards are then compared with a list written out by map, and the hell rewards are
 * computed from the plain rows instead of being listed again. A change to a plain row below map
 * 200 therefore needs a matching change in the hell table.
 */
#include "tables/sticky_reward.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tables/sticky_reward_hell.h"
#include "tests/tables/ItemVocabulary.h"
#include "tests/tables/TableExpectations.h"

namespace {

using CountRange = std::pair<int32_t, int32_t>;

// The two lists use the same macro name, so TABLE_ROW has to be undefined after each include
// before it is defined again with the other column count.
constexpr sticky_reward::Source kPlainCells[] = {
#define TABLE_ROW(name, ...) MakeRowSource<sticky_rewardRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/sticky_reward.inc"
#undef TABLE_ROW
};

constexpr sticky_reward_hell::Source kHellCells[] = {
#define TABLE_ROW(name, ...) MakeRowSource<sticky_reward_hellRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/sticky_reward_hell.inc"
#undef TABLE_ROW
};

// As the victory screen does: every row of the map, in row order.
std::vector<const StickyRewardRow*> RewardsOf(const std::vector<StickyRewardRow>& rows, int32_t map) {
    // Yields pointers into the rows passed in, so the vector has to outlive the result. A map
    // without rewards gives an empty list.
    return campz::test::RowsWhere(rows, [map](const StickyRewardRow& row) { return row._map_id == map; });
}

// (item, count_min, count_max) of every reward of the map, in order.
std::vector<std::tuple<int32_t, int32_t, int32_t>> Items(const std::vector<StickyRewardRow>& rows,
                                                         int32_t map) {
    std::vector<std::tuple<int32_t, int32_t, int32_t>> items;
    for (const StickyRewardRow* row : RewardsOf(rows, map)) {
        items.emplace_back(row->_item_id, row->_count_min, row->_count_max);
    }
    return items;
}

// Rows grouped by map in ascending order, at most three per map, named after the map and their place,
// each holding its item's term and picture.
void ExpectLayout(const std::vector<StickyRewardRow>& rows, const std::vector<std::string>& names) {
    // Fatal, because names is indexed in step with rows. It leaves only this helper, and the
    // calling test carries on with its next statement.
    ASSERT_EQ(rows.size(), names.size());
    int32_t place = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const StickyRewardRow& row = rows[k];
        // Counts the place within the map, starting again at 1 when the map changes. The test k >
        // 0 comes first so that the row before the first one is never read. Map 104 has two plain
        // rows, which gives Map104_01 and Map104_02.
        place = k > 0 && rows[k - 1]._map_id == row._map_id ? place + 1 : 1;
        if (k > 0) {
            // Without ascending order a map could appear in two separate runs, and the place count
            // would start over in the second one.
            EXPECT_GE(row._map_id, rows[k - 1]._map_id) << names[k];
        }
        EXPECT_LE(place, 3) << names[k];
        EXPECT_EQ(names[k], fmt::format("Map{}_{:02}", row._map_id, place));
        EXPECT_EQ(row._grade, 0) << names[k];
        EXPECT_LE(row._count_min, row._count_max) << names[k];
        // The name and picture are repeated in each reward row, so they are compared with the
        // shared vocabulary entry of the item.
        const campz::test::ItemTerm& item = campz::test::ItemVocabulary().at(row._item_id);
        EXPECT_EQ(row._item_name, item.term) << names[k];
        EXPECT_EQ(row._img_index, item.img_index) << names[k];
    }
}

TEST(sticky_rewardTable, BothTablesHaveTheirRowsColumnsAndNamesInOrder) {
    EXPECT_EQ(sticky_rewardRow::Length, 7);
    EXPECT_EQ(campz::test::CountColumnKinds<sticky_reward_hellRow>(),
              (campz::test::ColumnKindCount{6, 0, 1}));
    sticky_reward& plain = sticky_reward::Instance();
    sticky_reward_hell& hell = sticky_reward_hell::Instance();
    campz::test::ExpectRowsReadBackAsCells(plain, kPlainCells);
    campz::test::ExpectRowsReadBackAsCells(hell, kHellCells);
    // Eleven plain rows, and in the hell table 9 rows for maps 101 to 104 plus one for each of the
    // 12 higher maps, which makes 21.
    EXPECT_EQ(plain.Rows.size(), 11u);
    EXPECT_EQ(hell.Rows.size(), 21u);
    ExpectLayout(plain.Rows, plain.rowNames);
    ExpectLayout(hell.Rows, hell.rowNames);
    EXPECT_EQ(plain.GetRow(sticky_reward::rowIds::Map204_02), &plain.Rows[10]);
    EXPECT_EQ(hell.GetRow("Map306_01"), &hell.Rows[20]);
}

TEST(sticky_rewardTable, PlainRewardsStandAsGiven) {
    const std::vector<StickyRewardRow>& rows = sticky_reward::Instance().Rows;
    using Items3 = std::vector<std::tuple<int32_t, int32_t, int32_t>>;
    // Only maps with plain rewards are listed. The loop below also asks for the others, such as
    // 203 and 301, and expects an empty list for them.
    const std::map<int32_t, Items3> rewards = {
        {101, {{103, 10, 50}}},
        {102, {{102, 10, 50}}},
        {103, {{104, 10, 50}}},
        {104, {{105, 1, 3}, {106, 10, 50}}},
        {201, {{107, 1, 2}, {104, 20, 70}}},
        {202, {{102, 20, 70}, {103, 20, 70}}},
        {204, {{104, 40, 110}, {108, 1, 3}}},
    };
    for (const int32_t map :
         {101, 102, 103, 104, 201, 202, 203, 204, 205, 206, 301, 302, 303, 304, 305, 306}) {
        const auto given = rewards.find(map);
        EXPECT_EQ(Items(rows, map), given == rewards.end() ? Items3{} : given->second) << map;
    }
    // Maps 101 to 103 have one row each and map 104 has two, so index 5 is the first row of map
    // 201.
    EXPECT_EQ(sticky_reward::Instance().Rows[5].ToString(),
              "{map_id : 201} {grade : 0} {item_name : 혈청} {img_index : 6} {item_id : 107} {count_min : 1} "
              "{count_max : 2} ");
}

TEST(sticky_rewardTable, HellGivesEveryMapABronzeBadgeAfterTheTripledZoneOneResources) {
    const std::vector<StickyRewardRow>& plain = sticky_reward::Instance().Rows;
    const std::vector<StickyRewardRow>& hell = sticky_reward_hell::Instance().Rows;
    for (const int32_t map :
         {101, 102, 103, 104, 201, 202, 203, 204, 205, 206, 301, 302, 303, 304, 305, 306}) {
        const std::vector<const StickyRewardRow*> rows = RewardsOf(hell, map);
        // Fatal, because back() on an empty vector is undefined.
        ASSERT_FALSE(rows.empty()) << map;
        const StickyRewardRow& badge = *rows.back();
        EXPECT_EQ(std::make_tuple(badge._item_id, badge._count_min, badge._count_max),
                  std::make_tuple(401, 1, 1))
            << map;
        // From map 201 on the badge is the only hell reward, even where the plain table gives
        // something, so there is nothing to compare with the plain rows.
        if (map >= 200) {
            EXPECT_EQ(rows.size(), 1u) << map;
            continue;
        }
        const std::vector<const StickyRewardRow*> plainRows = RewardsOf(plain, map);
        // The hell list is the plain list in the same order with the badge added at the end. The
        // fatal check keeps rows[k] within bounds in the loop.
        ASSERT_EQ(rows.size(), plainRows.size() + 1) << map;
        for (std::size_t k = 0; k < plainRows.size(); ++k) {
            EXPECT_EQ(rows[k]->_item_id, plainRows[k]->_item_id) << map;
            // Both ends of the range are tripled, so 10-50 becomes 30-150. Item 105 is the
            // exception: its plain range 1-3 becomes 3-5, where tripling would give 3-9.
            const CountRange expected = rows[k]->_item_id == 105 ? CountRange(3, 5)
                                                                 : CountRange(3 * plainRows[k]->_count_min,
                                                                              3 * plainRows[k]->_count_max);
            EXPECT_EQ(CountRange(rows[k]->_count_min, rows[k]->_count_max), expected) << map;
        }
    }
    EXPECT_EQ(Items(hell, 104),
              (std::vector<std::tuple<int32_t, int32_t, int32_t>>{{105, 3, 5}, {106, 30, 150}, {401, 1, 1}}));
    EXPECT_EQ(
        sticky_reward_hell::Instance().GetRow("Map101_01")->ToString(),
        "{map_id : 101} {grade : 0} {item_name : 식수} {img_index : 2} {item_id : 103} {count_min : 30} "
        "{count_max : 150} ");
}

TEST(sticky_rewardTable, UnknownMapsAndNamesGiveNothing) {
    // These numbers lie below and above the maps in use, and the filter must come back empty
    // without any special handling.
    for (const int32_t map : {0, 999}) {
        EXPECT_TRUE(RewardsOf(sticky_reward::Instance().Rows, map).empty());
        EXPECT_TRUE(RewardsOf(sticky_reward_hell::Instance().Rows, map).empty());
    }
    // Map 203 has no plain reward at all, while map 104 has three hell rewards, so a fourth is one
    // too many.
    campz::test::ExpectNoRowNamed(sticky_reward::Instance(), "Map203_01");
    campz::test::ExpectNoRowNamed(sticky_reward_hell::Instance(), "Map104_04");
    EXPECT_EQ(sticky_reward::Instance().Rows[0].GetStringDataByIndex(7), "");
}

}  // namespace
