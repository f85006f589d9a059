/*
 * Pins down how spawn tables are reached, searched, parsed and printed, with map_201, map_202 and
 * map_306_hell as samples. A table is one shared object, and lookups by id, name or number text
 * hand out pointers into its Rows vector. Failed lookups and failed cell conversions go to the
 * error log, which the tests read through LogCapture. Since the tables outlive a single test, the
 * one test that writes into rows has to put them back before it ends.
 */
#include "tables/spawn/MapEnermyTable.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "platform/Log.h"
#include "tables/spawn/map_201.h"
#include "tables/spawn/map_202.h"
#include "tables/spawn/map_306_hell.h"
#include "tests/spawn_tables/SpawnTables.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;

// Each table keeps its own names; one row class serves them all.
static_assert(std::is_same_v<map_201Row, MapEnermyRow> && std::is_same_v<map_306_hellRow, MapEnermyRow>);
// Row names such as MapEnermy_00 recur in the tables, so distinct enum types are what stops an id
// of one table from being passed to another.
static_assert(!std::is_same_v<map_201::rowIds, map_202::rowIds>);
static_assert(std::is_same_v<std::underlying_type_t<map_201::rowIds>, int32_t>);
static_assert(static_cast<int32_t>(map_306_hell::rowIds::MapEnermy_79) == 79);
// Callers cannot default-construct a table, so code that wants one goes through Instance().
static_assert(std::is_final_v<map_201> && !std::is_constructible_v<map_201>);
static_assert(MapEnermyRow::Length == 7);

// Gives the cells in column order, so one comparison covers a whole row. A new column has to be
// added here too, or these tests would not see it.
std::vector<int32_t> Values(const MapEnermyRow& row) {
    return {row._map_id,   row._level_min, row._level_max, row._enermy_id,
            row._rate_min, row._rate_max,  row._rate};
}

TEST(MapEnermyTable, IsBuiltOnceAndEveryReadSharesIt) {
    map_201& table = map_201::Instance();
    EXPECT_EQ(&map_201::Instance(), &table);
    EXPECT_EQ(&Nestedmap_201::instance(), &table);
    // The two tables are different classes, so their addresses are compared as void pointers.
    EXPECT_NE(static_cast<void*>(&map_202::Instance()), static_cast<void*>(&table));
}

TEST(MapEnermyTable, LookupsGiveTheRowObjectsThemselves) {
    map_201& table = map_201::Instance();
    const MapEnermyRow* first = table.GetRow(map_201::rowIds::MapEnermy_00);
    ASSERT_EQ(first, &table.Rows[0]);
    // The last cell is the length of the slice between the two before it, both ends included: 250
    // - 1 + 1 = 250 here, and 11860 - 11791 + 1 = 70 in the last row.
    EXPECT_EQ(Values(*first), (std::vector<int32_t>{201, 1, -1, 1001, 1, 250, 250}));
    const MapEnermyRow* last = table.GetRow("MapEnermy_79");
    ASSERT_EQ(last, &table.Rows[79]);
    EXPECT_EQ(Values(*last), (std::vector<int32_t>{201, 950, -1, 4011, 11791, 11860, 70}));
    // Text that holds a number is taken as the enum value, so "5" leads to the same row as the
    // padded name.
    EXPECT_EQ(table.GetRow("5"), table.GetRow("MapEnermy_05"));
    EXPECT_EQ(table.GetRow("5"), &table.Rows[5]);
    EXPECT_EQ(table.GetGenRow("MapEnermy_05"), &table.Rows[5]);
    EXPECT_EQ(table.GetGenRow(map_201::rowIds::MapEnermy_42), &table.Rows[42]);
    // Code that knows just the interface must reach the same row object, not a copy.
    IGenTable& generic = table;
    EXPECT_EQ(generic.GetGenRow("MapEnermy_42"), &table.Rows[42]);
}

TEST(MapEnermyTable, FailedLookupsGiveNoRowAndLogOneLine) {
    map_201& table = map_201::Instance();
    // Names match by case, and a number has to belong to a row: 80 is one past the last row, 79.
    for (const std::string text : {"mapenermy_05", "80", "-1", ""}) {
        LogCapture capture;
        EXPECT_EQ(table.GetRow(text), nullptr) << text;
        EXPECT_EQ(capture.Texts(LogLevel::Error),
                  (std::vector<std::string>{text + " is not a member of the rowIds enumeration."}));
    }
    LogCapture capture;
    // A cast can carry a number that has no enumerator. This path words its message differently
    // from the text lookup, and just the start of it is compared.
    EXPECT_EQ(table.GetRow(static_cast<map_201::rowIds>(80)), nullptr);
    EXPECT_EQ(table.GetGenRow(static_cast<map_201::rowIds>(-1)), nullptr);
    const std::vector<std::string> lines = capture.Texts(LogLevel::Error);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("80 not found: ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("-1 not found: ", 0), 0u) << lines[1];
}

TEST(MapEnermyRow, GivesItsCellsByIndexAndExactColumnName) {
    const MapEnermyRow& row = map_201::Instance().Rows[0];
    EXPECT_EQ(row[0], "201");
    EXPECT_EQ(row.GetStringDataByIndex(2), "-1");
    // Seven columns have the indices 0 to 6, so 7 and -1 are the nearest ones outside.
    EXPECT_EQ(row.GetStringDataByIndex(7), "");
    EXPECT_EQ(row.GetStringDataByIndex(-1), "");
    EXPECT_EQ(row.GetStringData("rate"), "250");
    EXPECT_EQ(row.GetStringData("enermy_id"), "1001");
    // Columns are named without the leading underscore of the fields, and case counts.
    EXPECT_EQ(row.GetStringData("_rate"), "");
    EXPECT_EQ(row.GetStringData("Rate"), "");
    EXPECT_EQ(row.ToString(),
              "{map_id : 201} {level_min : 1} {level_max : -1} {enermy_id : 1001} {rate_min : 1} "
              "{rate_max : 250} {rate : 250} ");
}

TEST(MapEnermyRow, ParsesInvariantIntegersAndLogsEachFailedCellByItsColumn) {
    {
        LogCapture capture;
        // Accepted are blanks around the number, parentheses for a negative, thousands commas, an
        // exponent, a fraction of zero and a leading sign.
        const MapEnermyRow row("MapEnermy_00", {" 42 ", "(7)", "1,000", "1e3", "2.0", "-0", "+5"});
        EXPECT_EQ(Values(row), (std::vector<int32_t>{42, -7, 1000, 1000, 2, 0, 5}));
        EXPECT_TRUE(capture.Lines().empty());
    }
    LogCapture capture;
    // A failed cell becomes 0 and parsing goes on with the next one, so seven bad cells give seven
    // lines in column order. 2147483648 fails because it is one above the largest int32_t.
    const MapEnermyRow row("MapEnermy_00", {"2.5", "", "x", "2147483648", "1 2", "¤", "--1"});
    EXPECT_EQ(Values(row), (std::vector<int32_t>(7, 0)));
    EXPECT_EQ(capture.Texts(LogLevel::Error), (std::vector<std::string>{
                                                  "Failed To Convert _map_id string: 2.5 to int",
                                                  "Failed To Convert _level_min string:  to int",
                                                  "Failed To Convert _level_max string: x to int",
                                                  "Failed To Convert _enermy_id string: 2147483648 to int",
                                                  "Failed To Convert _rate_min string: 1 2 to int",
                                                  "Failed To Convert _rate_max string: ¤ to int",
                                                  "Failed To Convert _rate string: --1 to int",
                                              }));
}

// Puts -1 back into every level_max of a table, whatever the test did in between.
class LevelMaxRestorer {
public:
    // Keeps a reference, so the vector has to outlive this object.
    explicit LevelMaxRestorer(std::vector<MapEnermyRow>& rows) : rows_(rows) {}
    LevelMaxRestorer(const LevelMaxRestorer&) = delete;
    LevelMaxRestorer& operator=(const LevelMaxRestorer&) = delete;
    // Runs on the early return of a failed ASSERT too. It writes -1 instead of remembered values,
    // which suits tables whose level_max is -1 throughout.
    ~LevelMaxRestorer() {
        for (MapEnermyRow& row : rows_) {
            row._level_max = -1;
        }
    }

private:
    std::vector<MapEnermyRow>& rows_;
};

TEST(MapEnermyTable, ABoundWrittenIntoTheRowsShowsInEveryLaterRead) {
    const campz::test::SpawnTable& table = campz::test::SpawnTableNamed("map_306_hell");
    const campz::test::Kept before = campz::test::KeptAt(table, 100);
    // Has to stand before the loop that writes: the rows belong to the shared instance, so bounds
    // left behind would reach later tests in the same process.
    LevelMaxRestorer restore(*table.rows);
    for (MapEnermyRow& row : *table.rows) {
        if (row._level_max == -1) {
            row._level_max = 999999999;
        }
    }
    map_306_hell& same = map_306_hell::Instance();
    EXPECT_EQ(same.GetRow(map_306_hell::rowIds::MapEnermy_79)->_level_max, 999999999);
    // The text reflects the field as it is now, not the cell it was first parsed from.
    EXPECT_EQ(same.GetRow("MapEnermy_00")->GetStringData("level_max"), "999999999");
    EXPECT_NE(same.Rows[10].ToString().find("{level_max : 999999999} "), std::string::npos);
    const campz::test::Kept after = campz::test::KeptAt(table, 100);
    // Level 100 lies under the new bound, and -1 meant no bound, so the same rows stay.
    EXPECT_EQ(after.rows, before.rows);
    EXPECT_EQ(after.weight, before.weight);
}

}  // namespace
