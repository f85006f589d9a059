/*
 * Runs the loot checks on maps 201 to 206 and their hell twin. Raw cells and row names are
 * compared first, then the order and width of the slices that divide each map's rolls from 1 to
 * 10000, then the counts, and last the items that chosen rolls pick. The twin adds items 301 and
 * 402 after the common ones and makes room for them by narrowing other slices, so the widths
 * differ while both tables still end at 10000.
 */
#include "tables/map02_reward.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

#include "tables/map02_reward_hell.h"
#include "tests/tables/LootExpectations.h"
#include "tests/tables/TableExpectations.h"

namespace {

using campz::test::CommonLootItems;
using campz::test::CountRange;
using campz::test::Roll;
using campz::test::RowsOfMap;

constexpr map02_reward::Source kPlainCells[] = {
#define TABLE_ROW(name, ...) MakeRowSource<map02_rewardRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map02_reward.inc"
#undef TABLE_ROW
};

constexpr map02_reward_hell::Source kHellCells[] = {
#define TABLE_ROW(name, ...) MakeRowSource<map02_reward_hellRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map02_reward_hell.inc"
#undef TABLE_ROW
};

const std::vector<int32_t> kMaps = {201, 202, 203, 204, 205, 206};

// 301 goes in before 402 because they are rows 17 and 18 of each map in the twin, and the layout
// and width checks go by that order.
std::vector<int32_t> HellItems() {
    std::vector<int32_t> items = CommonLootItems();
    items.push_back(301);
    items.push_back(402);
    return items;
}

std::vector<std::string> NamesFor(std::size_t perMap) {
    std::vector<std::string> names;
    for (const int32_t map : kMaps) {
        for (std::size_t p = 1; p <= perMap; ++p) {
            names.push_back(fmt::format("Map{}_{:02}", map, p));
        }
    }
    return names;
}

TEST(map02_rewardTable, BothTwinsHaveTheirRowsColumnsAndNamesInOrder) {
    EXPECT_EQ(map02_reward_hellRow::Length, 9);
    EXPECT_EQ(campz::test::CountColumnKinds<map02_rewardRow>(), (campz::test::ColumnKindCount{8, 0, 1}));
    map02_reward& plain = map02_reward::Instance();
    map02_reward_hell& hell = map02_reward_hell::Instance();
    campz::test::ExpectRowsReadBackAsCells(plain, kPlainCells);
    campz::test::ExpectRowsReadBackAsCells(hell, kHellCells);
    EXPECT_EQ(plain.rowNames, NamesFor(16));
    EXPECT_EQ(hell.rowNames, NamesFor(18));
    // Six maps of 18 rows put the last one at 6 * 18 - 1 = 107. The plain table stops at 16 rows
    // per map, so Map206_17 exists in the twin alone.
    EXPECT_EQ(hell.GetRow(map02_reward_hell::rowIds::Map206_18), &hell.Rows[107]);
    campz::test::ExpectNoRowNamed(plain, "Map206_17");
}

TEST(map02_rewardTable, EveryMapTilesTheRollInItemOrder) {
    campz::test::ExpectLootLayout(map02_reward::Instance().Rows, map02_reward::Instance().rowNames, kMaps,
                                  CommonLootItems());
    campz::test::ExpectLootLayout(map02_reward_hell::Instance().Rows, map02_reward_hell::Instance().rowNames,
                                  kMaps, HellItems());
    // Shared by items 202 and 204 to 208, which are 50 wide on every map in both twins. Items 201
    // and 203 have lines of their own because 201 is 250 wide on map 204, and 203 is 250 wide on
    // map 205 in the plain table.
    const std::vector<std::pair<int32_t, int32_t>> equipment(6, {50, 50});
    // Read down a column to check a map. The plain widths of map 205 are 500, 3500, 3500, 900,
    // 110, 590, 100 and 200, which make 9400, and the last eight add 600 for 10000. Changing one
    // width therefore needs an opposite change in the same column.
    const campz::test::WidthPairs widths = {
        {{500, 500}, {500, 500}, {500, 500}, {500, 500}, {500, 500}, {500, 500}},
        {{600, 500}, {4000, 3800}, {1800, 2000}, {700, 400}, {3500, 3700}, {2500, 2500}},
        {{600, 500}, {4000, 3800}, {1800, 2000}, {700, 400}, {3500, 3700}, {2500, 2500}},
        {{5500, 6000}, {200, 200}, {1800, 2000}, {5200, 5700}, {900, 900}, {2500, 2500}},
        {{800, 400}, {100, 200}, {1700, 1900}, {100, 100}, {110, 100}, {200, 300}},
        {{800, 400}, {500, 300}, {1800, 500}, {1500, 800}, {590, 100}, {1100, 500}},
        {{600, 600}, {100, 100}, {100, 100}, {100, 100}, {100, 100}, {100, 100}},
        {{200, 300}, {200, 300}, {100, 200}, {600, 1000}, {200, 100}, {200, 300}},
        {{50, 50}, {50, 50}, {50, 50}, {250, 250}, {50, 50}, {50, 50}},
        equipment,
        {{50, 50}, {50, 50}, {50, 50}, {50, 50}, {250, 50}, {50, 50}},
        equipment,
        equipment,
        equipment,
        equipment,
        equipment,
        {{0, 100}, {0, 100}, {0, 100}, {0, 100}, {0, 100}, {0, 100}},
        {{0, 300}, {0, 300}, {0, 300}, {0, 300}, {0, 300}, {0, 300}},
    };
    campz::test::ExpectWidths(map02_reward::Instance().Rows, map02_reward_hell::Instance().Rows, kMaps,
                              HellItems(), widths);
}

TEST(map02_rewardTable, CountsFollowTheMapAndItemKindAndTripleInHell) {
    // Per map: the count range of items 101, 105, 107, 108 and 201-208, and of items 102, 103, 104, 106.
    const std::map<int32_t, std::pair<CountRange, CountRange>> counts = {
        {201, {{1, 4}, {20, 70}}},  {202, {{1, 4}, {20, 70}}},  {203, {{1, 5}, {30, 90}}},
        {204, {{1, 6}, {40, 110}}}, {205, {{1, 6}, {40, 110}}}, {206, {{1, 7}, {50, 130}}},
    };
    for (const map02_rewardRow& row : map02_reward::Instance().Rows) {
        const bool bulk =
            row._item_id == 102 || row._item_id == 103 || row._item_id == 104 || row._item_id == 106;
        // The pair has the small range first, and at() throws for a map that is not listed, so a
        // row of a stray map fails the test.
        const auto& [small, large] = counts.at(row._map_id);
        // The single exception is tried first because item 106 is also bulk: otherwise map 202
        // would expect 20 to 70 for it instead of 30 to 70.
        const CountRange expected = row._map_id == 202 && row._item_id == 106 ? CountRange(30, 70)
                                    : bulk                                    ? large
                                                                              : small;
        EXPECT_EQ(CountRange(row._count_min, row._count_max), expected) << row._map_id << " " << row._item_id;
    }
    // The empty list says that no map and item departs from three times the plain range. Item 102
    // on map 206 shows it below: 50 to 130 becomes 150 to 390.
    campz::test::ExpectHellCounts(map02_reward::Instance().Rows, map02_reward_hell::Instance().Rows, kMaps,
                                  {});
    EXPECT_EQ(
        map02_reward_hell::Instance().GetRow("Map206_02")->ToString(),
        "{map_id : 206} {grade : 0} {item_name : 식량} {img_index : 1} {item_id : 102} {count_min : 150} "
        "{count_max : 390} {rate_min : 501} {rate_max : 3000} ");
}

TEST(map02_rewardTable, RollsPickTheirSlices) {
    for (const auto* rows : {&map02_reward::Instance().Rows, &map02_reward_hell::Instance().Rows}) {
        // On every map the plain table ends with item 208 from 9951, and the twin with item 402
        // from 9701, so 9999 falls in the last slice of both.
        const int32_t last = rows == &map02_reward::Instance().Rows ? 208 : 402;
        for (const int32_t map : kMaps) {
            EXPECT_EQ(Roll(*rows, map, 1)->_item_id, 101);
            EXPECT_EQ(Roll(*rows, map, 500)->_item_id, 101);
            EXPECT_EQ(Roll(*rows, map, 501)->_item_id, 102);
            EXPECT_EQ(Roll(*rows, map, 9999)->_item_id, last);
        }
        EXPECT_TRUE(RowsOfMap(*rows, 104).empty());
        EXPECT_TRUE(RowsOfMap(*rows, 301).empty());
    }
    map02_reward& plain = map02_reward::Instance();
    // The name must belong to a row, since the result is dereferenced at once.
    const auto slice = [&](const char* name) {
        const map02_rewardRow* row = plain.GetRow(name);
        return std::pair<int32_t, int32_t>(row->_rate_min, row->_rate_max);
    };
    EXPECT_EQ(plain.GetRow("Map205_05")->_item_id, 105);
    // Adjoining slices of uneven width: 8401 to 8510 is 110 wide, and the next one starts at 8511
    // and is 590 wide.
    EXPECT_EQ(slice("Map205_05"), std::make_pair(8401, 8510));
    EXPECT_EQ(slice("Map205_06"), std::make_pair(8511, 9100));
    EXPECT_EQ(plain.GetRow("Map205_11")->_item_id, 203);
    EXPECT_EQ(slice("Map205_11"), std::make_pair(9501, 9750));
    EXPECT_EQ(plain.Rows.back().ToString(),
              "{map_id : 206} {grade : 0} {item_name : 수직손잡이} {img_index : 15} {item_id : 208} "
              "{count_min : 1} "
              "{count_max : 7} {rate_min : 9951} {rate_max : 10000} ");
}

}  // namespace
