/*
 * Checks the attacks that enemies use, first by the rules that hold across the rows and then
 * against a full list of expected numbers. The middle part of a row name gives the attack's group,
 * and the group decides attack_type. Each attack has a band from range_min to range, which starts
 * at 0 for types 0 and 6. Ids are shared by several rows, so the row name is the key for a lookup.
 */
#include "tables/enermy_attack.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/tables/TableExpectations.h"

namespace {

// The rows are taken from the data file in its order, which the expected names and the attack list
// below follow as well.
constexpr enermy_attack::Source kCells[] = {
#define TABLE_ROW(name, ...) MakeRowSource<enermy_attackRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/enermy_attack.inc"
#undef TABLE_ROW
};

TEST(enermy_attackTable, HasItsRowsColumnsAndNamesInOrder) {
    enermy_attack& table = enermy_attack::Instance();
    EXPECT_EQ(enermy_attackRow::Length, 8);
    // One integer column, five float columns and the two text columns id and name make 8.
    EXPECT_EQ(campz::test::CountColumnKinds<enermy_attackRow>(), (campz::test::ColumnKindCount{1, 5, 2}));
    campz::test::ExpectRowsReadBackAsCells(table, kCells);
    // The order is numeric, not alphabetical: Attack_00_10 and Attack_00_11 come after
    // Attack_00_9. Comparing whole vectors also fixes the number of rows at 20.
    const std::vector<std::string> names = {"Attack_00_0", "Attack_00_1", "Attack_00_2",  "Attack_00_3",
                                            "Attack_00_4", "Attack_00_5", "Attack_00_6",  "Attack_00_7",
                                            "Attack_00_8", "Attack_00_9", "Attack_00_10", "Attack_00_11",
                                            "Attack_01_0", "Attack_02_0", "Attack_03_0",  "Attack_03_1",
                                            "Attack_04_0", "Attack_04_1", "Attack_04_2",  "Attack_05_0"};
    EXPECT_EQ(table.rowNames, names);
    EXPECT_EQ(table.GetRow(enermy_attack::rowIds::Attack_05_0), &table.Rows[19]);
}

TEST(enermy_attackTable, ColumnsHoldTheirStatedValues) {
    // The attack group of the row name decides the attack: 00 melee, 01 throw, 02 jump, 03 charge,
    // 04 self-destruct, 05 mine drop.
    const std::map<std::string, int32_t> kinds = {{"00", 0}, {"01", 1}, {"02", 4},
                                                  {"03", 3}, {"04", 6}, {"05", 7}};
    enermy_attack& table = enermy_attack::Instance();
    for (std::size_t r = 0; r < table.Rows.size(); ++r) {
        const enermy_attackRow& row = table.Rows[r];
        const std::string& name = table.rowNames[r];
        // Characters 7 and 8 of the name are the group, so Attack_03_1 gives 03 and expects 3. A
        // group that is not in the map makes at() throw, which fails the test.
        EXPECT_EQ(row._attack_type, kinds.at(name.substr(7, 2))) << name;
        EXPECT_EQ(row._damage_add, 0.1f) << name;
        // The lower bound is reached by Attack_05_0, which has damage 0, and the upper one by the
        // three rows of group 04.
        EXPECT_TRUE(row._damage >= 0.0f && row._damage <= 250.0f) << name;
        EXPECT_TRUE(row._attack_delay >= 0.3f && row._attack_delay <= 1.0f) << name;
        EXPECT_TRUE(row._range >= 1.3f && row._range <= 6.0f) << name;
        // The strict comparison keeps the band from being empty: the narrowest start is
        // Attack_03_1 with 4 to 5.
        EXPECT_TRUE(row._range_min >= 0.0f && row._range_min <= 4.0f && row._range_min < row._range) << name;
        if (row._attack_type == 0 || row._attack_type == 6) {
            EXPECT_EQ(row._range_min, 0.0f) << name;
        }
    }
}

TEST(enermy_attackTable, EveryAttackHasItsKindDamageDelayAndBand) {
    // The entries below are filled by position, so the order of these fields has to match the
    // order of the numbers: kind, damage, delay, range, rangeMin.
    struct Attack {
        const char* name;
        int32_t kind;
        float damage;
        float delay;
        float range;
        float rangeMin;
    };
    const Attack attacks[] = {
        {"Attack_00_0", 0, 10, 0.5f, 1.3f, 0},   {"Attack_00_1", 0, 100, 0.4f, 2.3f, 0},
        {"Attack_00_2", 0, 200, 0.3f, 2.5f, 0},  {"Attack_00_3", 0, 200, 0.3f, 2.7f, 0},
        {"Attack_00_4", 0, 200, 0.5f, 2.2f, 0},  {"Attack_00_5", 0, 200, 0.5f, 1.9f, 0},
        {"Attack_00_6", 0, 200, 0.5f, 1.5f, 0},  {"Attack_00_7", 0, 200, 0.5f, 2.3f, 0},
        {"Attack_00_8", 0, 200, 0.5f, 2.1f, 0},  {"Attack_00_9", 0, 200, 0.5f, 1.4f, 0},
        {"Attack_00_10", 0, 200, 0.5f, 1.4f, 0}, {"Attack_00_11", 0, 200, 0.5f, 1.35f, 0},
        {"Attack_01_0", 1, 20, 0.7f, 5, 1.5f},   {"Attack_02_0", 4, 200, 0.7f, 6, 4},
        {"Attack_03_0", 3, 100, 0.7f, 4, 1.5f},  {"Attack_03_1", 3, 200, 0.5f, 5, 4},
        {"Attack_04_0", 6, 250, 0.7f, 3.5f, 0},  {"Attack_04_1", 6, 250, 0.8f, 3.5f, 0},
        {"Attack_04_2", 6, 250, 0.9f, 3.5f, 0},  {"Attack_05_0", 7, 0, 1, 4, 2.5f},
    };
    // The sizes must agree before the loop, because r indexes the list and the table together.
    ASSERT_EQ(std::size(attacks), enermy_attack::Instance().Rows.size());
    for (std::size_t r = 0; r < std::size(attacks); ++r) {
        const Attack& attack = attacks[r];
        const enermy_attackRow& row = enermy_attack::Instance().Rows[r];
        // The row name is a string object, so this compares the characters and not the pointers.
        EXPECT_EQ(enermy_attack::Instance().rowNames[r], attack.name);
        EXPECT_EQ(row._attack_type, attack.kind) << attack.name;
        // Exact equality works for these fractions because the expected values are floats too,
        // rounded in the same way as the cells.
        EXPECT_EQ(row._damage, attack.damage) << attack.name;
        EXPECT_EQ(row._attack_delay, attack.delay) << attack.name;
        EXPECT_EQ(row._range, attack.range) << attack.name;
        EXPECT_EQ(row._range_min, attack.rangeMin) << attack.name;
    }
}

TEST(enermy_attackTable, TellingRowsStandInFull) {
    enermy_attack& table = enermy_attack::Instance();
    EXPECT_EQ(table.Rows[0].ToString(),
              "{id : a_0_0} {name : 근접공격_일반} {attack_type : 0} {damage : 10} {damage_add : 0.1} "
              "{attack_delay : 0.5} {range : 1.3} {range_min : 0} ");
    // A cell with two decimals comes back as text without being rounded to 1.4.
    EXPECT_EQ(table.GetRow("Attack_00_11")->GetStringData("range"), "1.35");
    EXPECT_EQ(table.GetRow("Attack_05_0")->ToString(),
              "{id : a_5_0} {name : 지뢰공격_곰파리} {attack_type : 7} {damage : 0} {damage_add : 0.1} "
              "{attack_delay : 1} {range : 4} {range_min : 2.5} ");
    EXPECT_EQ(table.GetRow("Attack_04_1")->_name, "자폭공격_노동자(중)");
    // Ids repeat; the row names keep the rows apart.
    std::map<std::string, int> idCount;
    for (const enermy_attackRow& row : table.Rows) {
        ++idCount[row._id];
    }
    // Read before the map is indexed, since indexing a missing id would add it. Twenty rows less
    // one repeat of a_3_0 and two of a_4_0 leave 17, so no other id repeats.
    EXPECT_EQ(idCount.size(), 17u);
    EXPECT_EQ(idCount["a_3_0"], 2);
    EXPECT_EQ(idCount["a_4_0"], 3);
    EXPECT_EQ(table.GetRow("Attack_03_1")->_damage, 200.0f);
    EXPECT_EQ(table.GetRow("Attack_03_0")->_damage, 100.0f);
    EXPECT_EQ(table.GetRow("Attack_04_2")->_attack_delay, 0.9f);
    // The eight columns end at index 7, so index 8 gives an empty string.
    EXPECT_EQ(table.Rows[0].GetStringDataByIndex(8), "");
}

TEST(enermy_attackTable, NameThatIsNoAttackIsNone) {
    // The enemy table writes null into attack slots that are empty, and that text must not lead to
    // an attack here. The others are a number past the end of its group, a name in lower case and
    // an empty name.
    for (const char* name : {"Attack_03_2", "null", "attack_00_0", ""}) {
        campz::test::ExpectNoRowNamed(enermy_attack::Instance(), name);
    }
}

}  // namespace
