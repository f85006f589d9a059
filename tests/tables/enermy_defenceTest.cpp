/*
 * Checks the two-row defence table through its singleton: the shape first, then both rows in full,
 * then lookups by name, by enum and by a name that has no row.
 */
#include "tables/enermy_defence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tables/TableExpectations.h"

namespace {

// TABLE_ROW turns each line of the .inc into one element and its name into a string, so a row
// added there lands here too.
constexpr enermy_defence::Source kCells[] = {
#define TABLE_ROW(name, ...) MakeRowSource<enermy_defenceRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/enermy_defence.inc"
#undef TABLE_ROW
};

TEST(enermy_defenceTable, HoldsItsTwoRows) {
    enermy_defence& table = enermy_defence::Instance();
    EXPECT_EQ(enermy_defenceRow::Length, 7);
    EXPECT_EQ(campz::test::CountColumnKinds<enermy_defenceRow>(), (campz::test::ColumnKindCount{2, 3, 2}));
    campz::test::ExpectRowsReadBackAsCells(table, kCells);
    EXPECT_EQ(table.rowNames, (std::vector<std::string>{"Defence_00_0", "Defence_01_0"}));
    EXPECT_EQ(table.Rows[0].ToString(),
              "{id : d_0_0} {name : 방어_체력} {defence_type : 0} {hp : 1000} {hp_add : 0.1} {count : 0} "
              "{count_add : 0} ");
    const enermy_defenceRow* byCount = table.GetRow("Defence_01_0");
    // ASSERT rather than EXPECT, because byCount is dereferenced right below.
    ASSERT_EQ(byCount, &table.Rows[1]);
    EXPECT_EQ(byCount->ToString(),
              "{id : d_1_0} {name : 방어_횟수} {defence_type : 1} {hp : 0} {hp_add : 0} {count : 3} "
              "{count_add : 0.1} ");
    EXPECT_EQ(table.GetRow(enermy_defence::rowIds::Defence_01_0), byCount);
    // Seven columns have the indices 0 to 6, so 7 is the first past the end and reads as an empty
    // string.
    EXPECT_EQ(byCount->GetStringDataByIndex(7), "");
    campz::test::ExpectNoRowNamed(table, "Defence_02_0");
}

}  // namespace
