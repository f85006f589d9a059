/*
 * Checks the table that turns a draw from 1 to 10000 into the tier of a found survivor. It has one
 * row per stage map, in the same order as the map table, and the tests lean on that by reading
 * both tables at the same index. Ranges gathers a row's eight bounds into four pairs, TierFor
 * searches them for a draw, and the tests compare the bounds with the widths set for each zone.
 */
#include "tables/map_help_reward.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tables/map.h"
#include "tests/tables/TableExpectations.h"

namespace {

constexpr map_help_reward::Source kCells[] = {
#define TABLE_ROW(name, ...) MakeRowSource<map_help_rewardRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map_help_reward.inc"
#undef TABLE_ROW
};

// As the help-map lookup does: the first row with that map id.
const map_help_rewardRow* HelpData(int32_t id) {
    return campz::test::FirstRowWhere(map_help_reward::Instance().Rows,
                                      [id](const map_help_rewardRow& row) { return row._id == id; });
}

std::array<std::pair<int32_t, int32_t>, 4> Ranges(const map_help_rewardRow& row) {
    return {{{row._tier01_min, row._tier01_max},
             {row._tier02_min, row._tier02_max},
             {row._tier03_min, row._tier03_max},
             {row._tier04_min, row._tier04_max}}};
}

// As the survivor-found panel does: the first tier, in tier order, whose range holds the draw.
std::optional<int32_t> TierFor(const map_help_rewardRow& row, int32_t draw) {
    // Both ends of a range count. Tiers that a map does not offer hold -1 to -1, which no draw
    // from 1 up can match, so they need no special case; a draw outside all four ranges gives
    // nullopt.
    const auto ranges = Ranges(row);
    for (int32_t t = 0; t < 4; ++t) {
        if (ranges[t].first <= draw && draw <= ranges[t].second) {
            return t + 1;
        }
    }
    return std::nullopt;
}

TEST(map_help_rewardTable, HasARowForEveryStageMapInOrder) {
    map_help_reward& table = map_help_reward::Instance();
    EXPECT_EQ(map_help_rewardRow::Length, 10);
    EXPECT_EQ(campz::test::CountColumnKinds<map_help_rewardRow>(), (campz::test::ColumnKindCount{9, 0, 1}));
    campz::test::ExpectRowsReadBackAsCells(table, kCells);
    const std::vector<mapRow>& maps = map::Instance().Rows;
    ASSERT_EQ(table.Rows.size(), maps.size());
    for (std::size_t r = 0; r < maps.size(); ++r) {
        // Ids and names have to match row for row, because the tier test below pairs the two
        // tables by index.
        EXPECT_EQ(table.Rows[r]._id, maps[r]._id);
        EXPECT_EQ(table.Rows[r]._name, maps[r]._name);
        // Rows are named by map id here, unlike the map table, which names them by position.
        EXPECT_EQ(table.rowNames[r], "Map_" + std::to_string(maps[r]._id));
    }
    EXPECT_EQ(table.GetRow(map_help_reward::rowIds::Map_306), &table.Rows[15]);
}

TEST(map_help_rewardTable, TierRangesTileTheDrawUpToTheMapsHighestTier) {
    // One line per zone, one width per tier, each line adding up to 10000; 0 marks a tier that the
    // zone does not offer.
    const std::array<std::array<int32_t, 4>, 3> widths = {{
        {8000, 2000, 0, 0},
        {6000, 3500, 500, 0},
        {5000, 4000, 800, 200},
    }};
    const std::vector<map_help_rewardRow>& rows = map_help_reward::Instance().Rows;
    ASSERT_EQ(rows.size(), map::Instance().Rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const map_help_rewardRow& row = rows[r];
        const int32_t zone = row._id / 100;
        const auto ranges = Ranges(row);
        // First draw not yet covered. In zone 2 the ranges become 1 to 6000, 6001 to 9500 and 9501
        // to 10000, which leaves it at 10001.
        int32_t next = 1;
        for (int32_t t = 0; t < 4; ++t) {
            const int32_t width = widths[zone - 1][t];
            if (width == 0) {
                // An unused tier must hold -1 at both ends, and it does not move the next start.
                EXPECT_EQ(ranges[t], std::make_pair(-1, -1)) << row._id << " tier " << t + 1;
                continue;
            }
            EXPECT_EQ(ranges[t], std::make_pair(next, next + width - 1)) << row._id << " tier " << t + 1;
            next += width;
        }
        EXPECT_EQ(next, 10001) << row._id;
        // The highest tier that the map's row offers is the one the map table states.
        EXPECT_EQ(TierFor(row, 10000), map::Instance().Rows[r]._help_tier_max) << row._id;
    }
}

TEST(map_help_rewardTable, DrawsGiveTheirTiers) {
    // The optional is compared whole, so a draw that finds no tier shows up as a mismatch and is
    // never unwrapped.
    EXPECT_EQ(TierFor(*HelpData(101), 1), 1);
    EXPECT_EQ(TierFor(*HelpData(101), 8000), 1);
    EXPECT_EQ(TierFor(*HelpData(104), 8001), 2);
    EXPECT_EQ(TierFor(*HelpData(201), 9500), 2);
    EXPECT_EQ(TierFor(*HelpData(206), 9501), 3);
    EXPECT_EQ(TierFor(*HelpData(301), 9800), 3);
    EXPECT_EQ(TierFor(*HelpData(306), 9801), 4);
    // Draws start at 1, so 0 lies below the first range and finds no tier.
    EXPECT_EQ(TierFor(*HelpData(306), 0), std::nullopt);
    EXPECT_EQ(HelpData(100), nullptr);
    EXPECT_EQ(HelpData(307), nullptr);
    EXPECT_EQ(map_help_reward::Instance().Rows[4].ToString(),
              "{id : 201} {name : 병원} {tier01_min : 1} {tier01_max : 6000} {tier02_min : 6001} {tier02_max "
              ": 9500} "
              "{tier03_min : 9501} {tier03_max : 10000} {tier04_min : -1} {tier04_max : -1} ");
    // Map_00 is a row name in the map table and must not be found here.
    campz::test::ExpectNoRowNamed(map_help_reward::Instance(), "Map_00");
}

}  // namespace
