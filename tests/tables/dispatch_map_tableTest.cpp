/*
 * Checks the dispatch destinations, their shape and the weighted draw that picks one of them. Rows
 * 0 to 15 form three groups with falling rates and with failure rates and times that never fall,
 * and rows 16 to 19 are extras with values of their own. Draw repeats the selection over the rate
 * column, so the order of the rows decides which numbers lead to which destination. Changing a
 * rate or moving a row therefore shifts the boundaries that the draw test expects.
 */
#include "tables/dispatch_map_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/tables/TableExpectations.h"

namespace {

// The cells come from the data file in its own order, which is also the order the draw walks.
constexpr dispatch_map_table::Source kCells[] = {
#define TABLE_ROW(name, ...) MakeRowSource<dispatch_map_tableRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/dispatch_map_table.inc"
#undef TABLE_ROW
};

// As the offer draw does: walk the rows with a running sum of rate, the first row whose sum exceeds r.
std::optional<std::size_t> Draw(int32_t r) {
    const std::vector<dispatch_map_tableRow>& rows = dispatch_map_table::Instance().Rows;
    int32_t sum = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        sum += rows[k]._rate;
        // The comparison is strict, so a row with rate n takes exactly n numbers: with rate 950
        // the first row covers 0 to 949, and 950 goes to the next row.
        if (r < sum) {
            return k;
        }
    }
    // Reached when r is at or above the sum of all rates, or when there are no rows.
    return std::nullopt;
}

TEST(dispatch_map_tableTable, HasItsRowsColumnsAndNamesInOrder) {
    dispatch_map_table& table = dispatch_map_table::Instance();
    EXPECT_EQ(dispatch_map_tableRow::Length, 9);
    EXPECT_EQ(campz::test::CountColumnKinds<dispatch_map_tableRow>(),
              (campz::test::ColumnKindCount{8, 0, 1}));
    campz::test::ExpectRowsReadBackAsCells(table, kCells);
    // Stops the test before the loop and the enum lookup index rows up to 19.
    ASSERT_EQ(table.Rows.size(), 20u);
    for (std::size_t r = 0; r < 20; ++r) {
        // The number is not padded, so the first row is Dispatch_0 and the name Dispatch_00 finds
        // nothing.
        EXPECT_EQ(table.rowNames[r], "Dispatch_" + std::to_string(r));
        EXPECT_EQ(table.Rows[r]._dispatch_id, static_cast<int32_t>(r));
    }
    EXPECT_EQ(table.GetRow(dispatch_map_table::rowIds::Dispatch_19), &table.Rows[19]);
}

TEST(dispatch_map_tableTable, RowsFollowTheirShape) {
    const std::vector<dispatch_map_tableRow>& rows = dispatch_map_table::Instance().Rows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const dispatch_map_tableRow& row = rows[r];
        // The upper failure rate is four times the lower one, as in 25 to 100 for row 0 and 250 to
        // 1000 for row 15.
        EXPECT_EQ(row._fail_max_rate, 4 * row._fail_min_rate) << r;
        EXPECT_EQ(row._difficult_add, r >= 16 ? 2 : 0) << r;
        if (r < 4) {
            EXPECT_EQ(row._time_min, 10) << r;
            EXPECT_EQ(row._time_max, 60) << r;
        } else if (r < 16) {
            // The middle rows have a window of 60 between the two times, such as 480 to 540 in row
            // 15.
            EXPECT_EQ(row._time_max, row._time_min + 60) << r;
        } else {
            EXPECT_EQ(row._time_min, 30) << r;
            EXPECT_EQ(row._time_max, 120) << r;
            EXPECT_EQ(row._fail_min_rate, 50) << r;
        }
        if (r < 16) {
            // Rows 0 to 3 have rate 950, rows 4 to 9 rate 500 and rows 10 to 15 rate 200.
            const int32_t zoneRate = r < 4 ? 950 : r < 10 ? 500 : 200;
            EXPECT_EQ(row._rate, zoneRate) << r;
        }
        // Along the stage maps' opening order the infection range and the duration never fall.
        if (r > 0 && r < 16) {
            // Row 0 has no predecessor, and row 16 is left out because its values drop again: its
            // time_min is 30 after the 480 of row 15.
            EXPECT_GE(row._fail_min_rate, rows[r - 1]._fail_min_rate) << r;
            EXPECT_GE(row._time_min, rows[r - 1]._time_min) << r;
        }
    }
    const int32_t extraRates[] = {200, 200, 500, 500};
    const int32_t extraMaps[] = {206, 203, 202, 204};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(rows[16 + k]._rate, extraRates[k]);
        EXPECT_EQ(rows[16 + k]._reward_map_id, extraMaps[k]);
    }
}

TEST(dispatch_map_tableTable, DestinationsAreDrawnByWeight) {
    int32_t total = 0;
    for (const dispatch_map_tableRow& row : dispatch_map_table::Instance().Rows) {
        total += row._rate;
    }
    // The sum is 4 * 950 + 6 * 500 + 6 * 200 for the first sixteen rows and 1400 for the extras.
    EXPECT_EQ(total, 9400);
    EXPECT_EQ(Draw(0), 0u);
    EXPECT_EQ(Draw(949), 0u);
    EXPECT_EQ(Draw(950), 1u);
    // The last row has rate 500, so it begins at 9400 - 500 = 8900, and 8899 is the last number of
    // row 18.
    EXPECT_EQ(Draw(8899), 18u);
    EXPECT_EQ(Draw(8900), 19u);
    EXPECT_EQ(Draw(9399), 19u);
    EXPECT_EQ(Draw(9400), std::nullopt);
}

TEST(dispatch_map_tableTable, TellingRowsAndMisses) {
    dispatch_map_table& table = dispatch_map_table::Instance();
    EXPECT_EQ(table.Rows[0].ToString(),
              "{dispatch_id : 0} {map_name : 냇가} {rate : 950} {reward_map_id : 101} {difficult_add : 0} "
              "{fail_min_rate : 25} {fail_max_rate : 100} {time_min : 10} {time_max : 60} ");
    EXPECT_EQ(table.Rows[15].ToString(),
              "{dispatch_id : 15} {map_name : 군부대} {rate : 200} {reward_map_id : 306} {difficult_add : 0} "
              "{fail_min_rate : 250} {fail_max_rate : 1000} {time_min : 480} {time_max : 540} ");
    EXPECT_EQ(table.GetRow("Dispatch_17")->_map_name, "비행기 추락 현장");
    EXPECT_EQ(table.GetRow("Dispatch_16")->GetStringData("map_name"), "고급 별장");
    EXPECT_EQ(table.GetRow("Dispatch_11")->_map_name, "빈민촌");
    EXPECT_EQ(table.GetRow("Dispatch_11")->_reward_map_id, 302);
    EXPECT_EQ(table.GetRow("Dispatch_13")->_map_name, "해변가");
    EXPECT_EQ(table.GetRow("Dispatch_13")->_reward_map_id, 304);
    campz::test::ExpectNoRowNamed(table, "Dispatch_20");
    campz::test::ExpectNoRowNamed(table, "Dispatch_00");
}

}  // namespace
