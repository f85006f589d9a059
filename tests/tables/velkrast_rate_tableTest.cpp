/*
 * Checks a table that consists of a single row, so its values, its text form and its lookups are
 * written out directly, without a list of raw cells. Both lookups, by name and by enumerator, must
 * return the address of that one row. Names that do not match exactly give nullptr and leave one
 * error message each.
 */
#include "tables/velkrast_rate_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "tests/tables/TableExpectations.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;

TEST(velkrast_rate_tableTable, HoldsItsOneRow) {
    velkrast_rate_table& table = velkrast_rate_table::Instance();
    EXPECT_EQ(velkrast_rate_tableRow::Length, 4);
    EXPECT_EQ(campz::test::CountColumnKinds<velkrast_rate_tableRow>(),
              (campz::test::ColumnKindCount{1, 3, 0}));
    ASSERT_EQ(table.Rows.size(), 1u);
    EXPECT_EQ(table.rowNames, (std::vector<std::string>{"Data_00"}));
    EXPECT_EQ(table.GetRow("Data_00"), &table.Rows[0]);
    EXPECT_EQ(table.GetRow(velkrast_rate_table::rowIds::Data_00), &table.Rows[0]);
    const velkrast_rate_tableRow& row = table.Rows[0];
    // Floats are compared exactly here, so the table has to hold the very float that the literal
    // denotes, also for 0.05f, which has no exact binary form.
    EXPECT_EQ(row._rate_map_help, 0.5f);
    EXPECT_EQ(row._rate_map_boss, 0.5f);
    EXPECT_EQ(row._levelup_add_bullet, 30);
    EXPECT_EQ(row._levelup_dmg_add_rate, 0.05f);
    EXPECT_EQ(row.ToString(),
              "{rate_map_help : 0.5} {rate_map_boss : 0.5} {levelup_add_bullet : 30} {levelup_dmg_add_rate : "
              "0.05} ");
    EXPECT_EQ(row.GetStringDataByIndex(2), "30");
    // One past the last of four columns, and below it a mere prefix of two column names; both give
    // empty text.
    EXPECT_EQ(row.GetStringDataByIndex(4), "");
    EXPECT_EQ(row.GetStringData("rate"), "");
}

TEST(velkrast_rate_tableTable, NameInOtherLetterCaseIsNoRow) {
    LogCapture capture;
    EXPECT_EQ(velkrast_rate_table::Instance().GetRow("data_00"), nullptr);
    // A number in text form is not taken as a row position or enumerator value, and its message
    // must follow the first one in call order.
    EXPECT_EQ(velkrast_rate_table::Instance().GetRow("1"), nullptr);
    EXPECT_EQ(capture.Texts(LogLevel::Error),
              (std::vector<std::string>{"data_00 is not a member of the rowIds enumeration.",
                                        "1 is not a member of the rowIds enumeration."}));
}

}  // namespace
