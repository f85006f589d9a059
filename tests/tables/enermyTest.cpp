/*
 * Checks the enemy table row by row against a list of templates and column by column against fixed
 * values and ranges. Templates() gives the expected grouping, and the second test walks it in step
 * with the rows, which fixes the position of each id. The other tests rely on those positions when
 * they pick out a kind by row number, so inserting or moving a row means updating both the list
 * and the row ranges. The text null in an attack or defence column is an ordinary string that
 * marks an empty slot.
 */
#include "tables/enermy.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/tables/TableExpectations.h"

namespace {

// These initializers hold the data file's rows with their cells, for comparison with the values
// the table reads back.
constexpr enermy::Source kCells[] = {
#define TABLE_ROW(name, ...) MakeRowSource<enermyRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/enermy.inc"
#undef TABLE_ROW
};

// The 21 templates in row order, each with the ids of its rows in row order.
const std::vector<std::pair<std::string, std::vector<int32_t>>>& Templates() {
    // The list is built on the first call and lives until the program ends, so the returned
    // reference stays valid. The ids are in row order and not sorted: 1043 comes before 1042 and
    // 1041, and sorting them would break the walk over the rows.
    static const std::vector<std::pair<std::string, std::vector<int32_t>>> templates = {
        {"Enermy 00_00 Man", {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013}},
        {"Enermy 00_01 Girl", {1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028}},
        {"Enermy 00_02 Dog", {1031, 1032, 1033}},
        {"Enermy 00_03 Baby", {1043, 1042, 1041}},
        {"Enermy 00_04 Lady", {1046, 1045, 1044}},
        {"Enermy 00_05 Half", {1051, 1053, 1052}},
        {"Enermy 00_06 Leeches", {1063, 1061, 1062}},
        {"Enermy 00_07 Parasite", {1073, 1071, 1072}},
        {"Enermy 00_08 Crow", {1081, 1083, 1082}},
        {"Enermy 00_09 Fireman", {1091, 1092, 1093}},
        {"Enermy 00_10 Radiation", {1101, 1102, 1103}},
        {"Enermy 00_11 Horse", {1111, 1112, 1113}},
        {"Enermy 00_12 Clown", {1121, 1122, 1123}},
        {"Enermy 00_13 TwoHead", {1131, 1132, 1133}},
        {"Enermy 00_99 Fly", {1991, 1992, 1993}},
        {"Enermy 01_00 Doctor", {2001, 2002, 2003}},
        {"Enermy 02_00 Gorilla", {3002, 3003, 3001}},
        {"Enermy 03_00 Rugby", {4003, 4002, 4001}},
        {"Enermy 03_01 Bear", {4013, 4012, 4011}},
        {"Enermy 04_00 Worker", {5001, 5002, 5003}},
        {"Enermy 05_00 Soldier", {6001, 6002, 6003}},
    };
    return templates;
}

TEST(enermyTable, HasItsRowsColumnsAndNamesInOrder) {
    enermy& table = enermy::Instance();
    EXPECT_EQ(enermyRow::Length, 16);
    // Four integer, five float and seven text columns make up the 16 of Length.
    EXPECT_EQ(campz::test::CountColumnKinds<enermyRow>(), (campz::test::ColumnKindCount{4, 5, 7}));
    campz::test::ExpectRowsReadBackAsCells(table, kCells);
    ASSERT_EQ(table.Rows.size(), 83u);
    std::set<int32_t> ids;
    for (std::size_t r = 0; r < table.Rows.size(); ++r) {
        // The row name carries the id and not the position, so here a row has to be looked up by
        // name or by a known index.
        EXPECT_EQ(table.rowNames[r], "Enermy_" + std::to_string(table.Rows[r]._id));
        ids.insert(table.Rows[r]._id);
    }
    // The set drops repeats, so a size equal to the row count means that no id occurs twice.
    EXPECT_EQ(ids.size(), 83u);
    // Two groups of 13 and one of three come first, which puts Enermy_1043, the first of the
    // fourth group, at 13 + 13 + 3 = 29.
    EXPECT_EQ(table.GetRow(enermy::rowIds::Enermy_1043), &table.Rows[29]);
}

TEST(enermyTable, RowsComeInTemplateGroupsInTheirOrder) {
    const std::vector<enermyRow>& rows = enermy::Instance().Rows;
    std::size_t r = 0;
    for (const auto& [prefab, ids] : Templates()) {
        for (const int32_t id : ids) {
            // Stops before rows[r] would read past the end if the table has fewer rows than the
            // list.
            ASSERT_LT(r, rows.size());
            EXPECT_EQ(rows[r]._id, id) << "row " << r;
            EXPECT_EQ(rows[r]._prefab_name, prefab) << id;
            // The thousands digit is the template's first number plus one.
            EXPECT_EQ(id / 1000, std::stoi(prefab.substr(7, 2)) + 1) << id;
            ++r;
        }
    }
    // Together with the bound check in the loop this proves that the list and the table have the
    // same length, with no row left over.
    EXPECT_EQ(r, rows.size());
}

TEST(enermyTable, ColumnsHoldTheirStatedValues) {
    const std::vector<enermyRow>& rows = enermy::Instance().Rows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const enermyRow& row = rows[r];
        // Rows 62 to 64 are the Fly group, the only one with type 1.
        EXPECT_EQ(row._type, r >= 62 && r <= 64 ? 1 : 0) << row._id;
        // Rows 77 to 79 are the Worker group, which alone has death_type 1.
        EXPECT_EQ(row._death_type, r >= 77 && r <= 79 ? 1 : 0) << row._id;
        // The last three rows are the Soldier group, the only one with a defence.
        EXPECT_EQ(row._defence_type, r >= 80 ? "Defence_01_0" : "null") << row._id;
        EXPECT_EQ(row._move_type, 0) << row._id;
        EXPECT_EQ(row._move_speed_add, 0.0f) << row._id;
        EXPECT_EQ(row._move_speed_max, 0.0f) << row._id;
        // Both ends are inclusive and in use: the fly Enermy_1991 has 0.6 and the bear Enermy_4013
        // has 10.
        EXPECT_TRUE(row._hp >= 0.6f && row._hp <= 10.0f) << row._id;
        EXPECT_TRUE(row._hp_add >= 2.9f && row._hp_add <= 70.0f) << row._id;
        EXPECT_TRUE(row._move_speed >= 0.3f && row._move_speed <= 5.0f) << row._id;
        EXPECT_NE(row._attack_type_01, "null") << row._id;
        // Attack slots are filled from the front: the first is always set, and a third attack
        // requires a second one.
        EXPECT_FALSE(row._attack_type_02 == "null" && row._attack_type_03 != "null") << row._id;
        // Every kind wears a skin of its own, but the bears wear their template's default one.
        if (row._prefab_name == "Enermy 03_01 Bear") {
            EXPECT_EQ(row._skin_name, "default");
        } else {
            EXPECT_TRUE(row._skin_name.starts_with("Z_")) << row._id;
        }
    }
}

TEST(enermyTable, TellingRowsStandInFull) {
    enermy& table = enermy::Instance();
    EXPECT_EQ(table.GetRow("Enermy_1001"), &table.Rows[0]);
    // Float cells print without needless zeros, so hp shows as 1 and hp_add as 2.9. The text has a
    // space after each closing brace, including the last.
    EXPECT_EQ(
        table.Rows[0].ToString(),
        "{id : 1001} {name : 남자좀비1} {prefab_name : Enermy 00_00 Man} {skin_name : Z_Man_01} {type : 0} "
        "{attack_type_01 : Attack_00_0} {attack_type_02 : null} {attack_type_03 : null} {defence_type : "
        "null} "
        "{move_type : 0} {death_type : 0} {hp : 1} {hp_add : 2.9} {move_speed : 0.53} {move_speed_add : 0} "
        "{move_speed_max : 0} ");
    EXPECT_EQ(
        table.Rows[74].ToString(),
        "{id : 4013} {name : 거대돌격곰좀비3} {prefab_name : Enermy 03_01 Bear} {skin_name : default} {type "
        ": 0} "
        "{attack_type_01 : Attack_03_1} {attack_type_02 : Attack_00_2} {attack_type_03 : Attack_05_0} "
        "{defence_type : null} {move_type : 0} {death_type : 0} {hp : 10} {hp_add : 50} {move_speed : 4} "
        "{move_speed_add : 0} {move_speed_max : 0} ");
    const enermyRow* fly = table.GetRow("Enermy_1991");
    // Comparing with the address of the expected row checks the position and also rules out null
    // before fly is used.
    ASSERT_EQ(fly, &table.Rows[62]);
    EXPECT_EQ(fly->_type, 1);
    // The literal needs its f suffix: 0.6 as a double differs from the nearest float, and the
    // equality would fail.
    EXPECT_EQ(fly->_hp, 0.6f);
    const enermyRow* doctor = table.GetRow("Enermy_2003");
    // Stops the test on a miss, since the next lines read through the pointer.
    ASSERT_NE(doctor, nullptr);
    EXPECT_EQ(doctor->_attack_type_01, "Attack_01_0");
    EXPECT_EQ(doctor->_attack_type_02, "Attack_00_0");
    EXPECT_EQ(table.GetRow("Enermy_5003")->_death_type, 1);
    EXPECT_EQ(table.GetRow("Enermy_5003")->_attack_type_01, "Attack_04_2");
    const enermyRow* soldier = table.GetRow("Enermy_6003");
    ASSERT_EQ(soldier, &table.Rows[82]);
    EXPECT_EQ(soldier->GetStringData("defence_type"), "Defence_01_0");
    EXPECT_EQ(soldier->GetStringData("hp"), "2");
    EXPECT_EQ(table.GetRow("Enermy_6001")->_attack_type_01, "Attack_00_0");
    EXPECT_EQ(table.GetRow("Enermy_1031")->_move_speed, 2.3f);
    // The columns have indexes 0 to 15, so 16 is the first one that gives an empty string.
    EXPECT_EQ(soldier->GetStringDataByIndex(16), "");
    // The template is stored under prefab_name; template_name is no column and so gives an empty
    // string.
    EXPECT_EQ(soldier->GetStringData("template_name"), "");
}

TEST(enermyTable, IdWithoutARowIsNone) {
    enermy& table = enermy::Instance();
    // 1014 lies in the gap between the first two groups, which end at 1013 and start at 1016. The
    // last two names show that case and a leading zero both matter.
    for (const char* name : {"Enermy_1014", "Enermy_1999", "enermy_1001", "Enermy_01001"}) {
        campz::test::ExpectNoRowNamed(table, name);
    }
}

}  // namespace
