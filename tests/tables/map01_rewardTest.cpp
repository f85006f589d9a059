/*
 * Checks the zone 1 loot table and its hell twin side by side. Each map's rows cut the rolls 1 to
 * 10000 into adjoining slices, one per item, and a roll picks the item whose slice holds it. The
 * tests go from raw cells and names to slice order and widths, then to counts, then to rolls at
 * slice edges, and end with a few rows written out. kMaps and HellItems set the order that the
 * layout and width checks expect.
 */
#include "tables/map01_reward.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "tables/map01_reward_hell.h"
#include "tests/tables/LootExpectations.h"
#include "tests/tables/TableExpectations.h"

namespace {

using campz::test::CommonLootItems;
using campz::test::CountRange;
using campz::test::Roll;
using campz::test::RowsOfMap;

// TABLE_ROW is dropped after the include so that the next list can define it again for its own row
// type.
constexpr map01_reward::Source kPlainCells[] = {
#define TABLE_ROW(name, ...) MakeRowSource<map01_rewardRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map01_reward.inc"
#undef TABLE_ROW
};

constexpr map01_reward_hell::Source kHellCells[] = {
#define TABLE_ROW(name, ...) MakeRowSource<map01_reward_hellRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map01_reward_hell.inc"
#undef TABLE_ROW
};

const std::vector<int32_t> kMaps = {101, 102, 103, 104};

// The twin has the 16 common items and then 301. The order matters, because the layout check takes
// it as the row order within a map.
std::vector<int32_t> HellItems() {
    std::vector<int32_t> items = CommonLootItems();
    items.push_back(301);
    return items;
}

// Positions start at 1 and are padded to two digits: 16 rows for map 101 give Map101_01 to
// Map101_16, followed by Map102_01.
std::vector<std::string> NamesFor(const std::vector<int32_t>& maps, std::size_t perMap) {
    std::vector<std::string> names;
    for (const int32_t map : maps) {
        for (std::size_t p = 1; p <= perMap; ++p) {
            names.push_back(fmt::format("Map{}_{:02}", map, p));
        }
    }
    return names;
}

TEST(map01_rewardTable, BothTwinsHaveTheirRowsColumnsAndNamesInOrder) {
    EXPECT_EQ(map01_rewardRow::Length, 9);
    EXPECT_EQ(campz::test::CountColumnKinds<map01_reward_hellRow>(), (campz::test::ColumnKindCount{8, 0, 1}));
    map01_reward& plain = map01_reward::Instance();
    map01_reward_hell& hell = map01_reward_hell::Instance();
    campz::test::ExpectRowsReadBackAsCells(plain, kPlainCells);
    campz::test::ExpectRowsReadBackAsCells(hell, kHellCells);
    EXPECT_EQ(plain.rowNames, NamesFor(kMaps, 16));
    EXPECT_EQ(hell.rowNames, NamesFor(kMaps, 17));
    // Four maps of 16 rows make 64, so the last plain row has index 63; with 17 rows per map the
    // twin's last is 67.
    EXPECT_EQ(plain.GetRow(map01_reward::rowIds::Map104_16), &plain.Rows[63]);
    EXPECT_EQ(hell.GetRow("Map104_17"), &hell.Rows[67]);
}

TEST(map01_rewardTable, EveryMapTilesTheRollInItemOrder) {
    campz::test::ExpectLootLayout(map01_reward::Instance().Rows, map01_reward::Instance().rowNames, kMaps,
                                  CommonLootItems(), {"Map101_15"});
    campz::test::ExpectLootLayout(map01_reward_hell::Instance().Rows, map01_reward_hell::Instance().rowNames,
                                  kMaps, HellItems());
    // 201 to 208 are 50 wide in both twins on every map.
    const std::vector<std::pair<int32_t, int32_t>> equipment(4, {50, 50});
    // One line per item in HellItems order, one pair per map in kMaps order, each pair being the
    // plain width and the hell width. Item 102 on map 101 is 300 wide in the plain table, which is
    // the slice 501 to 800. The closing line has 0 for plain because only the twin has item 301.
    const campz::test::WidthPairs widths = {
        {{500, 500}, {500, 500}, {500, 500}, {500, 500}},
        {{300, 800}, {6000, 6500}, {300, 900}, {300, 100}},
        {{6000, 6500}, {300, 800}, {300, 900}, {300, 100}},
        {{1200, 500}, {1200, 500}, {6000, 6000}, {300, 500}},
        {{800, 500}, {800, 500}, {1000, 500}, {4000, 4200}},
        {{500, 500}, {500, 500}, {1200, 400}, {3900, 3800}},
        {{100, 100}, {100, 100}, {100, 100}, {100, 100}},
        {{200, 100}, {200, 100}, {200, 200}, {200, 200}},
        equipment,
        equipment,
        equipment,
        equipment,
        equipment,
        equipment,
        equipment,
        equipment,
        {{0, 100}, {0, 100}, {0, 100}, {0, 100}},
    };
    campz::test::ExpectWidths(map01_reward::Instance().Rows, map01_reward_hell::Instance().Rows, kMaps,
                              HellItems(), widths);
}

TEST(map01_rewardTable, CountsFollowTheItemKindAndTripleInHell) {
    for (const map01_rewardRow& row : map01_reward::Instance().Rows) {
        const bool bulk =
            row._item_id == 102 || row._item_id == 103 || row._item_id == 104 || row._item_id == 106;
        EXPECT_EQ(CountRange(row._count_min, row._count_max), bulk ? CountRange(10, 50) : CountRange(1, 3))
            << row._map_id << " " << row._item_id;
    }
    // Each entry is a map and item with the range it holds in place of the tripled one. Item 106
    // has 10 to 50 in the plain table, which would triple to 30 to 150, but maps 103 and 104 stop
    // at 100.
    campz::test::ExpectHellCounts(map01_reward::Instance().Rows, map01_reward_hell::Instance().Rows, kMaps,
                                  {{{103, 106}, {30, 100}}, {{104, 105}, {3, 5}}, {{104, 106}, {30, 100}}});
}

TEST(map01_rewardTable, RollsPickTheirSlices) {
    // The braced list compiles only while both Rows vectors have the same type, so the twins have
    // to keep sharing one row type.
    for (const auto* rows : {&map01_reward::Instance().Rows, &map01_reward_hell::Instance().Rows}) {
        const int32_t last = rows == &map01_reward::Instance().Rows ? 208 : 301;
        for (const int32_t map : kMaps) {
            EXPECT_EQ(Roll(*rows, map, 1)->_item_id, 101);
            EXPECT_EQ(Roll(*rows, map, 500)->_item_id, 101);
            EXPECT_EQ(Roll(*rows, map, 501)->_item_id, 102);
            EXPECT_EQ(Roll(*rows, map, 9999)->_item_id, last);
        }
        // The table serves zone 1 only.
        EXPECT_TRUE(RowsOfMap(*rows, 201).empty());
    }
    const std::vector<map01_rewardRow>& plain = map01_reward::Instance().Rows;
    EXPECT_EQ(Roll(plain, 101, 800)->_item_id, 102);
    // Walks the whole 6000-wide slice of item 103; ASSERT ends the test at the first miss instead
    // of reporting thousands.
    for (int32_t roll = 801; roll <= 6800; ++roll) {
        ASSERT_EQ(Roll(plain, 101, roll)->_item_id, 103) << roll;
    }
    EXPECT_EQ(Roll(plain, 101, 6801)->_item_id, 104);
}

TEST(map01_rewardTable, TellingRowsStandInFull) {
    map01_reward& plain = map01_reward::Instance();
    EXPECT_EQ(
        plain.Rows[0].ToString(),
        "{map_id : 101} {grade : 0} {item_name : 병뚜껑} {img_index : 0} {item_id : 101} {count_min : 1} "
        "{count_max : 3} {rate_min : 1} {rate_max : 500} ");
    // This row spells the item name without a space, while Map102_15 and the twin's Map101_15 have
    // one. The lookups hold both spellings fixed.
    const map01_rewardRow* scope = plain.GetRow("Map101_15");
    ASSERT_NE(scope, nullptr);
    EXPECT_EQ(scope->_item_name, "레이저스코프");
    EXPECT_EQ(scope->_item_id, 207);
    EXPECT_EQ(plain.GetRow("Map102_15")->_item_name, "레이저 스코프");
    campz::test::ExpectNoRowNamed(plain, "Map101_17");

    map01_reward_hell& hell = map01_reward_hell::Instance();
    EXPECT_EQ(hell.GetRow("Map101_15")->_item_name, "레이저 스코프");
    EXPECT_EQ(
        hell.GetRow("Map104_05")->ToString(),
        "{map_id : 104} {grade : 0} {item_name : 가솔린} {img_index : 4} {item_id : 105} {count_min : 3} "
        "{count_max : 5} {rate_min : 1201} {rate_max : 5400} ");
    EXPECT_EQ(
        hell.GetRow("Map101_17")->ToString(),
        "{map_id : 101} {grade : 0} {item_name : 전투교본} {img_index : 16} {item_id : 301} {count_min : 1} "
        "{count_max : 1} {rate_min : 9901} {rate_max : 10000} ");
    EXPECT_EQ(hell.GetRow("Map103_06")->GetStringData("count_max"), "100");
    EXPECT_EQ(hell.Rows[0].GetStringDataByIndex(9), "");
}

}  // namespace
