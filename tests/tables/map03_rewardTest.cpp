/*
 * Checks the loot of maps 301 to 306 in the plain table and its hell twin. The plain table's row
 * names do not always carry the map id of their row, so the name test builds the two name lists
 * separately, and the later tests find a map's rows by map id. The other tests cover slice order
 * and widths, the counts with their exceptions, rolls at slice edges, and a few rows cell by cell.
 * The twin has three more items per map, which take their slices from the top of the roll range.
 */
#include "tables/map03_reward.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

#include "tables/map03_reward_hell.h"
#include "tests/tables/LootExpectations.h"
#include "tests/tables/TableExpectations.h"

namespace {

using campz::test::CommonLootItems;
using campz::test::CountRange;
using campz::test::Roll;
using campz::test::RowsOfMap;

constexpr map03_reward::Source kPlainCells[] = {
#define TABLE_ROW(name, ...) MakeRowSource<map03_rewardRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map03_reward.inc"
#undef TABLE_ROW
};

constexpr map03_reward_hell::Source kHellCells[] = {
#define TABLE_ROW(name, ...) MakeRowSource<map03_reward_hellRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map03_reward_hell.inc"
#undef TABLE_ROW
};

const std::vector<int32_t> kMaps = {301, 302, 303, 304, 305, 306};

// Appended in row order after the 16 common items, so they are rows 17, 18 and 19 of each map in
// the twin.
std::vector<int32_t> HellItems() {
    std::vector<int32_t> items = CommonLootItems();
    items.insert(items.end(), {301, 402, 403});
    return items;
}

TEST(map03_rewardTable, BothTwinsHaveTheirRowsColumnsAndNamesInOrder) {
    EXPECT_EQ(map03_rewardRow::Length, 9);
    EXPECT_EQ(campz::test::CountColumnKinds<map03_reward_hellRow>(), (campz::test::ColumnKindCount{8, 0, 1}));
    map03_reward& plain = map03_reward::Instance();
    map03_reward_hell& hell = map03_reward_hell::Instance();
    campz::test::ExpectRowsReadBackAsCells(plain, kPlainCells);
    campz::test::ExpectRowsReadBackAsCells(hell, kHellCells);
    // The plain table names rows 2 to 16 of maps 301, 302, 304 and 306 after a zone-2 map.
    const std::map<int32_t, int32_t> nameIds = {{301, 201}, {302, 202}, {303, 303},
                                                {304, 204}, {305, 305}, {306, 206}};
    std::vector<std::string> plainNames;
    std::vector<std::string> hellNames;
    // For map 301 the plain list gets Map301_01 and then Map201_02 to Map201_16, while the twin's
    // list gets Map301_01 to Map301_19.
    for (const int32_t map : kMaps) {
        for (int32_t p = 1; p <= 16; ++p) {
            plainNames.push_back(fmt::format("Map{}_{:02}", p == 1 ? map : nameIds.at(map), p));
        }
        for (int32_t p = 1; p <= 19; ++p) {
            hellNames.push_back(fmt::format("Map{}_{:02}", map, p));
        }
    }
    EXPECT_EQ(plain.rowNames, plainNames);
    EXPECT_EQ(hell.rowNames, hellNames);
    // Named after map 206, yet this is the last row of map 306, at index 6 * 16 - 1 = 95. Code
    // that needs the map must read _map_id and not take it from the row name.
    EXPECT_EQ(plain.GetRow(map03_reward::rowIds::Map206_16), &plain.Rows[95]);
    EXPECT_EQ(plain.GetRow("Map202_02")->_map_id, 302);
    campz::test::ExpectNoRowNamed(plain, "Map301_02");
}

TEST(map03_rewardTable, EveryMapTilesTheRollInItemOrder) {
    campz::test::ExpectLootLayout(map03_reward::Instance().Rows, map03_reward::Instance().rowNames, kMaps,
                                  CommonLootItems());
    campz::test::ExpectLootLayout(map03_reward_hell::Instance().Rows, map03_reward_hell::Instance().rowNames,
                                  kMaps, HellItems());
    const std::vector<std::pair<int32_t, int32_t>> equipment(6, {50, 50});
    // Lines follow HellItems, columns follow kMaps, and each pair is plain width, then hell width.
    // Each column adds up to 10000 on both sides: for map 302 in the twin the first eight items
    // take 9000, the next eight 400, and the three rare ones 100 + 450 + 50 = 600.
    const campz::test::WidthPairs widths = {
        {{500, 500}, {1000, 1000}, {500, 500}, {500, 500}, {1000, 1000}, {500, 500}},
        {{2400, 2000}, {3770, 3500}, {500, 200}, {500, 500}, {3000, 2800}, {300, 100}},
        {{2400, 2000}, {3770, 3500}, {500, 200}, {500, 500}, {3000, 2800}, {300, 100}},
        {{2200, 2000}, {360, 300}, {6000, 6000}, {5300, 5200}, {1000, 900}, {4500, 3700}},
        {{560, 500}, {300, 300}, {1000, 1000}, {900, 800}, {100, 100}, {100, 100}},
        {{1040, 1500}, {100, 100}, {800, 800}, {1000, 1000}, {1000, 900}, {2200, 2000}},
        {{100, 100}, {100, 100}, {100, 100}, {100, 100}, {100, 100}, {100, 100}},
        {{200, 200}, {200, 200}, {200, 200}, {600, 200}, {200, 200}, {1000, 800}},
        {{50, 50}, {50, 50}, {50, 50}, {50, 50}, {50, 50}, {50, 100}},
        {{50, 50}, {50, 50}, {50, 50}, {50, 50}, {50, 50}, {250, 500}},
        {{50, 50}, {50, 50}, {50, 50}, {50, 50}, {50, 50}, {50, 100}},
        {{50, 50}, {50, 50}, {50, 50}, {250, 250}, {50, 50}, {50, 100}},
        {{50, 50}, {50, 50}, {50, 50}, {50, 50}, {50, 50}, {250, 500}},
        {{250, 250}, {50, 50}, {50, 50}, {50, 50}, {50, 50}, {50, 100}},
        {{50, 50}, {50, 50}, {50, 50}, {50, 50}, {250, 250}, {50, 100}},
        {{50, 50}, {50, 50}, {50, 50}, {50, 50}, {50, 50}, {250, 500}},
        {{0, 100}, {0, 100}, {0, 100}, {0, 100}, {0, 100}, {0, 100}},
        {{0, 450}, {0, 450}, {0, 450}, {0, 450}, {0, 450}, {0, 450}},
        {{0, 50}, {0, 50}, {0, 50}, {0, 50}, {0, 50}, {0, 50}},
    };
    campz::test::ExpectWidths(map03_reward::Instance().Rows, map03_reward_hell::Instance().Rows, kMaps,
                              HellItems(), widths);
    // In the twin the three rare items hold the same slices on every map.
    for (const int32_t map : kMaps) {
        const std::vector<const map03_reward_hellRow*> rows =
            RowsOfMap(map03_reward_hell::Instance().Rows, map);
        // Indices 0 to 15 are the common items, whose twin widths add up to 9400 on every map.
        // Item 301 therefore starts at 9401, and its width of 100 and the 450 of item 402 put the
        // next two at 9501 and 9951.
        EXPECT_EQ(rows[16]->_rate_min, 9401);
        EXPECT_EQ(rows[17]->_rate_min, 9501);
        EXPECT_EQ(rows[18]->_rate_min, 9951);
    }
}

TEST(map03_rewardTable, CountsFollowTheMapAndItemKindAndTripleInHell) {
    // Per map: the count range of items 102, 103, 104 and 106, and of every other item.
    const std::map<int32_t, std::pair<CountRange, CountRange>> counts = {
        {301, {{60, 150}, {1, 8}}}, {302, {{70, 170}, {1, 9}}},  {303, {{70, 170}, {1, 9}}},
        {304, {{60, 150}, {1, 8}}}, {305, {{80, 190}, {1, 10}}}, {306, {{100, 230}, {1, 12}}},
    };
    // Keyed by map and item. By the general rule item 105 on map 303 would have 1 to 9, and item
    // 107 on map 306 would have 1 to 12.
    const std::map<std::pair<int32_t, int32_t>, CountRange> exceptions = {{{303, 105}, {5, 9}},
                                                                          {{306, 107}, {10, 50}}};
    for (const map03_rewardRow& row : map03_reward::Instance().Rows) {
        const bool bulk =
            row._item_id == 102 || row._item_id == 103 || row._item_id == 104 || row._item_id == 106;
        const auto exception = exceptions.find({row._map_id, row._item_id});
        // The pair has the large range first. Swapping the two names would still compile, but bulk
        // items would then be held to the small range.
        const auto& [large, small] = counts.at(row._map_id);
        const CountRange expected = exception != exceptions.end() ? exception->second : bulk ? large : small;
        EXPECT_EQ(CountRange(row._count_min, row._count_max), expected) << row._map_id << " " << row._item_id;
    }
    // Nothing departs from tripling here, and the plain exceptions triple as well: 5 to 9 for item
    // 105 on map 303 becomes 15 to 27.
    campz::test::ExpectHellCounts(map03_reward::Instance().Rows, map03_reward_hell::Instance().Rows, kMaps,
                                  {});
    // The first six slices of map 306 end at 6500 in the twin and item 107 holds 6501 to 6600, so
    // 6550 lands inside it. Its plain range of 10 to 50 triples to 30 to 150.
    const map03_reward_hellRow* serum = Roll(map03_reward_hell::Instance().Rows, 306, 6550);
    ASSERT_NE(serum, nullptr);
    EXPECT_EQ(serum->_item_id, 107);
    EXPECT_EQ(CountRange(serum->_count_min, serum->_count_max), CountRange(30, 150));
}

TEST(map03_rewardTable, RollsPickTheirSlices) {
    for (const auto* rows : {&map03_reward::Instance().Rows, &map03_reward_hell::Instance().Rows}) {
        // Both vectors have one type and share the loop body, so the address tells which twin is
        // being read.
        const bool hell = rows == &map03_reward_hell::Instance().Rows;
        for (const int32_t map : kMaps) {
            EXPECT_EQ(Roll(*rows, map, 1)->_item_id, 101);
            EXPECT_EQ(Roll(*rows, map, 10000)->_item_id, hell ? 403 : 208);
        }
        EXPECT_TRUE(RowsOfMap(*rows, 300).empty());
        EXPECT_TRUE(RowsOfMap(*rows, 307).empty());
        // The plain table has rows named Map206_02 to Map206_16, but their map id is 306, so a
        // search for 206 has to come back empty.
        EXPECT_TRUE(RowsOfMap(*rows, 206).empty());
    }
    // Holds items 301, 402 and 403 out of the plain table; its highest item is 208.
    for (const map03_rewardRow& row : map03_reward::Instance().Rows) {
        EXPECT_LT(row._item_id, 300);
    }
    const std::vector<map03_rewardRow>& plain = map03_reward::Instance().Rows;
    // Item 101 takes the first 1000 rolls of map 302 and item 102 the next 3770, so 1001 and 4770
    // are the two ends of one slice and 4771 opens the next.
    EXPECT_EQ(Roll(plain, 302, 1001)->_item_id, 102);
    EXPECT_EQ(Roll(plain, 302, 4770)->_item_id, 102);
    EXPECT_EQ(Roll(plain, 302, 4771)->_item_id, 103);
    EXPECT_EQ(Roll(plain, 303, 1501)->_item_id, 104);
    EXPECT_EQ(Roll(plain, 303, 7500)->_item_id, 104);
}

TEST(map03_rewardTable, TellingRowsStandInFull) {
    // Columns in order, then the row's cells.
    const std::vector<std::pair<std::string, std::vector<std::string>>> plainRows = {
        {"Map301_01", {"301", "0", "병뚜껑", "0", "101", "1", "8", "1", "500"}},
        {"Map201_02", {"301", "0", "식량", "1", "102", "60", "150", "501", "2900"}},
        {"Map206_07", {"306", "0", "혈청", "6", "107", "10", "50", "7901", "8000"}},
        {"Map206_16", {"306", "0", "수직손잡이", "15", "208", "1", "12", "9751", "10000"}},
    };
    const std::vector<std::pair<std::string, std::vector<std::string>>> hellRows = {
        {"Map303_05", {"303", "0", "가솔린", "4", "105", "15", "27", "6901", "7900"}},
        {"Map306_19", {"306", "0", "골드뱃지", "17", "403", "1", "1", "9951", "10000"}},
    };
    // Takes a MapRewardRow so that rows of both twins can be passed, and reads each column as text
    // in index order, which is how the expected cells above are written.
    const auto cellsOf = [](const MapRewardRow& row) {
        std::vector<std::string> cells;
        for (int32_t c = 0; c < MapRewardRow::Length; ++c) {
            cells.push_back(row[c]);
        }
        return cells;
    };
    for (const auto& [name, cells] : plainRows) {
        const map03_rewardRow* row = map03_reward::Instance().GetRow(name);
        // Stops before the dereference below and prints the name that was not found.
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(cellsOf(*row), cells) << name;
    }
    for (const auto& [name, cells] : hellRows) {
        const map03_reward_hellRow* row = map03_reward_hell::Instance().GetRow(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(cellsOf(*row), cells) << name;
    }
}

}  // namespace
