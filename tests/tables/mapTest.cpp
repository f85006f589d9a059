/*
 * Checks the stage map table that gives each map its costs, enemy count, help tiers and opening
 * level. Most columns can be worked out from the zone, the hundreds digit of the map id, so one
 * test checks them by rule instead of by value. Opening levels do not follow row order and are
 * checked on their own. MapData searches by map id, while GetRow takes the row name, and the two
 * use different numbers.
 */
#include "tables/map.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <vector>

#include "tests/tables/TableExpectations.h"

namespace {

constexpr map::Source kCells[] = {
#define TABLE_ROW(name, ...) MakeRowSource<mapRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/map.inc"
#undef TABLE_ROW
};

// As every reader finds a map: the first row with that id, or none.
const mapRow* MapData(int32_t id) {
    return campz::test::FirstRowWhere(map::Instance().Rows,
                                      [id](const mapRow& row) { return row._id == id; });
}

// The ids of the maps open at a group level, in row order.
std::vector<int32_t> OpenAt(int32_t groupLevel) {
    // The level is compared with "at most", so a map is already in the list at the very level it
    // opens.
    std::vector<int32_t> ids;
    for (const mapRow& row : map::Instance().Rows) {
        if (row._level <= groupLevel) {
            ids.push_back(row._id);
        }
    }
    return ids;
}

TEST(mapTable, HasItsRowsColumnsAndNamesInOrder) {
    map& table = map::Instance();
    EXPECT_EQ(mapRow::Length, 11);
    EXPECT_EQ(campz::test::CountColumnKinds<mapRow>(), (campz::test::ColumnKindCount{10, 0, 1}));
    campz::test::ExpectRowsReadBackAsCells(table, kCells);
    const std::vector<int32_t> ids = {101, 102, 103, 104, 201, 202, 203, 204,
                                      205, 206, 301, 302, 303, 304, 305, 306};
    ASSERT_EQ(table.Rows.size(), ids.size());
    for (std::size_t r = 0; r < ids.size(); ++r) {
        // Names count rows from zero and say nothing of the id: Map_00 is map 101 and Map_15 is
        // map 306.
        EXPECT_EQ(table.rowNames[r], fmt::format("Map_{:02}", r));
        EXPECT_EQ(table.Rows[r]._id, ids[r]);
    }
    EXPECT_EQ(table.GetRow(map::rowIds::Map_15), &table.Rows[15]);
}

TEST(mapTable, ColumnsFollowTheZone) {
    for (const mapRow& row : map::Instance().Rows) {
        // Integer division leaves the hundreds, so 306 gives zone 3. By the rules below that means
        // 3 tickets, 10 + 10 * 3 = 40 enemies and help tiers 1 to 4.
        const int32_t zone = row._id / 100;
        EXPECT_EQ(row._ticket_waste, zone) << row._id;
        EXPECT_EQ(row._handicap, 1) << row._id;
        EXPECT_EQ(row._enermy_count, 10 + 10 * zone) << row._id;
        EXPECT_EQ(row._help_tier_min, 1) << row._id;
        EXPECT_EQ(row._help_tier_max, zone + 1) << row._id;
        EXPECT_TRUE(row._level >= 1 && row._level <= 20) << row._id;
        EXPECT_TRUE(row._gas_waste >= 0 && row._gas_waste <= 9) << row._id;
        // Holds both ways: zone 1 maps cost no gas, and maps of the other zones cost at least 1.
        EXPECT_EQ(row._gas_waste == 0, zone == 1) << row._id;
        EXPECT_TRUE(row._enermy_level_add >= 0 && row._enermy_level_add <= 50) << row._id;
        EXPECT_TRUE(row._field_width >= 1 && row._field_width <= 5) << row._id;
    }
}

TEST(mapTable, MapsOpenInTheirOrder) {
    EXPECT_EQ(OpenAt(1), (std::vector<int32_t>{101}));
    EXPECT_EQ(OpenAt(4), (std::vector<int32_t>{101, 102, 103, 104, 201}));
    // 204 stands before 205 in the table but opens one level after it.
    EXPECT_EQ(MapData(204)->_level, MapData(205)->_level + 1);
    // Listed by opening level, not by id. They open every second level from 10 to 20, so 304 at k
    // = 1 opens at 12 and 302 at k = 3 opens at 16.
    const int32_t zone3[] = {301, 304, 303, 302, 305, 306};
    for (int32_t k = 0; k < 6; ++k) {
        EXPECT_EQ(MapData(zone3[k])->_level, 10 + 2 * k) << zone3[k];
    }
    EXPECT_EQ(OpenAt(20).size(), 16u);
}

TEST(mapTable, TellingRowsAndMisses) {
    EXPECT_EQ(map::Instance().Rows[0].ToString(),
              "{id : 101} {name : 냇가} {level : 1} {gas_waste : 0} {ticket_waste : 1} {handicap : 1} "
              "{enermy_count : 20} {enermy_level_add : 0} {help_tier_min : 1} {help_tier_max : 2} "
              "{field_width : 1} ");
    EXPECT_EQ(map::Instance().GetRow("Map_15")->ToString(),
              "{id : 306} {name : 군부대} {level : 20} {gas_waste : 9} {ticket_waste : 3} {handicap : 1} "
              "{enermy_count : 40} {enermy_level_add : 50} {help_tier_min : 1} {help_tier_max : 4} "
              "{field_width : 5} ");
    EXPECT_EQ(MapData(205)->_name, "백화점");
    EXPECT_EQ(MapData(302)->_name, "해변가");
    EXPECT_EQ(MapData(304)->_name, "빈민촌");
    EXPECT_EQ(MapData(305)->_field_width, 5);
    // 105 and 207 come just after the last map of their zones, and 0 and 400 lie outside the three
    // zones.
    for (const int32_t id : {105, 0, 400, 207}) {
        EXPECT_EQ(MapData(id), nullptr) << id;
    }
    // One index past the last row, then a name in the wrong case, then a name made from a map id.
    campz::test::ExpectNoRowNamed(map::Instance(), "Map_16");
    campz::test::ExpectNoRowNamed(map::Instance(), "map_00");
    campz::test::ExpectNoRowNamed(map::Instance(), "Map_101");
}

}  // namespace
