/*
 * Compares what the loaded character table returns with the cells of its data file and with the
 * rules its columns keep. The data rows are expanded here into kCells, which gives the read-back
 * check something to be held against. The tests share one table through character::Instance() and
 * none of them changes it, so they do not depend on running in a set order. A row's position
 * equals its id; the first test pins that down, and the others index Rows by id on that ground.
 */
#include "tables/character.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "tests/tables/TableExpectations.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;

// TABLE_ROW has to be defined before the include: each data row then becomes one initializer, with
// #name turning the row name into a string, the other arguments becoming its cells and the
// trailing comma separating the entries.
constexpr character::Source kCells[] = {
#define TABLE_ROW(name, ...) MakeRowSource<characterRow::ColumnCount>(#name, __VA_ARGS__),
#include "tables/data/character.inc"
#undef TABLE_ROW
};

TEST(characterTable, HasItsRowsColumnsAndNamesInOrder) {
    character& table = character::Instance();
    EXPECT_EQ(&character::Instance(), &table);
    EXPECT_EQ(characterRow::Length, 14);
    // The counts stand for integer, float and text columns in that order. 11 + 0 + 3 gives the 14
    // of Length, the text columns being name, skin and skin_upgrade.
    EXPECT_EQ(campz::test::CountColumnKinds<characterRow>(), (campz::test::ColumnKindCount{11, 0, 3}));
    campz::test::ExpectRowsReadBackAsCells(table, kCells);
    for (int32_t i = 0; i < 88; ++i) {
        // The number is padded to two digits, so row 5 is Character_05 and row 87 is Character_87.
        EXPECT_EQ(table.rowNames[i], fmt::format("Character_{:02}", i));
        EXPECT_EQ(table.Rows[i]._id, i);
    }
}

TEST(characterTable, TellingRowsStandAsGiven) {
    character& table = character::Instance();
    EXPECT_EQ(
        table.Rows[0].ToString(),
        "{id : 0} {name : 쿠퍼} {skin_index : 0} {skin : S1} {skin_upgrade : S1} {weapon_type : 2} "
        "{weapon_id : 2101} {hp : 1} {get_type : 0} {tier : 1} {min_waste_food : 10} {max_waste_food : 15} "
        "{min_waste_water : 10} {max_waste_water : 15} ");
    const characterRow* last = table.GetRow("Character_87");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->_name, "빌버트");
    EXPECT_EQ(last->_tier, 3);
    EXPECT_EQ(table.Rows[41]._name, "제타");
    EXPECT_EQ(table.Rows[41]._tier, 5);
    EXPECT_EQ(table.Rows[11]._name, "아이언사이드");
    // The first weapon choice: pistol, shotgun, rifle, sniper, all of tier 1.
    const std::pair<int, int> firstWeapons[] = {{36, 104}, {2, 1101}, {0, 2101}, {11, 3102}};
    // The position in firstWeapons is the expected weapon type: entry 1 says that row 2 has type 1
    // and weapon 1101.
    for (int type = 0; type < 4; ++type) {
        const characterRow& row = table.Rows[firstWeapons[type].first];
        EXPECT_EQ(row._weapon_type, type);
        EXPECT_EQ(row._weapon_id, firstWeapons[type].second);
        EXPECT_EQ(row._tier, 1);
    }
    // One store pack's survivors: one of each weapon type, all of tier 4.
    std::set<int32_t> packTypes;
    for (const int id : {7, 70, 69, 56}) {
        EXPECT_EQ(table.Rows[id]._tier, 4);
        packTypes.insert(table.Rows[id]._weapon_type);
    }
    // Four rows can fill a set of four types only if no type repeats, so this also rules out
    // duplicates.
    EXPECT_EQ(packTypes, (std::set<int32_t>{0, 1, 2, 3}));
    // The survivors given only by id fight with weapon 3504 whatever their own weapon type.
    const int32_t givenTypes[] = {0, 0, 3, 1, 1, 2, 2};
    for (int id = 81; id <= 87; ++id) {
        EXPECT_EQ(table.Rows[id]._weapon_id, 3504);
        // The list starts at id 81, so id 84 reads givenTypes[3] and expects type 1.
        EXPECT_EQ(table.Rows[id]._weapon_type, givenTypes[id - 81]);
    }
    EXPECT_EQ(table.Rows[80]._weapon_id, 3305);
}

TEST(characterTable, DrawableSurvivorsCoverEveryTierAndWeaponTypeFourTimes) {
    std::map<std::pair<int32_t, int32_t>, std::vector<int32_t>> drawable;
    std::map<int32_t, int> givenPerType;
    for (const characterRow& row : character::Instance().Rows) {
        // A get_type of 0 goes with ids 0 to 79 and a get_type of 1 with ids from 80 on, so the id
        // alone tells the two groups apart elsewhere.
        if (row._get_type == 0) {
            EXPECT_LT(row._id, 80);
            drawable[{row._tier, row._weapon_type}].push_back(row._id);
        } else {
            EXPECT_EQ(row._get_type, 1);
            EXPECT_GE(row._id, 80);
            EXPECT_TRUE(row._tier == 3 || row._tier == 4) << row._id;
            ++givenPerType[row._weapon_type];
        }
    }
    // Twenty keys are five tiers times four weapon types. With four ids under each key they
    // account for 80 rows.
    ASSERT_EQ(drawable.size(), 20u);
    for (const auto& [key, ids] : drawable) {
        EXPECT_EQ(ids.size(), 4u) << "tier " << key.first << " type " << key.second;
    }
    // Indexing a map adds a missing key, so this comes after the size check. The ids are ascending
    // because the rows were walked in table order.
    EXPECT_EQ((drawable[{3, 0}]), (std::vector<int32_t>{5, 8, 65, 73}));
    EXPECT_EQ(givenPerType, (std::map<int32_t, int>{{0, 2}, {1, 2}, {2, 2}, {3, 2}}));
}

TEST(characterTable, ColumnsFollowTheirRules) {
    std::set<int32_t> skinIndexes;
    std::set<int32_t> drawableWeapons;
    std::set<std::string> names;
    for (const characterRow& row : character::Instance().Rows) {
        const int32_t i = row._id;
        // The first 40 ids take the even indexes, the next 40 the odd ones, and from 80 on the
        // index is the id. Id 1 gives 2 with skin S2, id 41 gives 3 with skin S2_1, and id 80
        // gives 80 with skin SS1.
        const int32_t expectedIndex = i < 40 ? 2 * i : i < 80 ? 2 * (i - 40) + 1 : i;
        const std::string expectedSkin = i < 40   ? fmt::format("S{}", i + 1)
                                         : i < 80 ? fmt::format("S{}_1", i - 39)
                                                  : fmt::format("SS{}", i - 79);
        EXPECT_EQ(row._skin_index, expectedIndex) << i;
        EXPECT_EQ(row._skin, expectedSkin) << i;
        EXPECT_EQ(row._skin_upgrade, row._skin) << i;
        skinIndexes.insert(row._skin_index);
        names.insert(row._name);
        EXPECT_EQ(row._hp, 1);
        EXPECT_EQ(row._min_waste_food, 10);
        EXPECT_EQ(row._max_waste_food, 15);
        EXPECT_EQ(row._min_waste_water, 10);
        EXPECT_EQ(row._max_waste_water, 15);
        if (i < 80) {
            // A drawable survivor's weapon id is built from type, tier and a number from 1 to 4:
            // row 0 has 2101 - 2000 - 100 = 1. Rows from 80 on are left out, since several of them
            // share weapon 3504.
            const int32_t n = row._weapon_id - 1000 * row._weapon_type - 100 * row._tier;
            EXPECT_TRUE(n >= 1 && n <= 4) << i;
            // insert reports false in second when the weapon is already in the set, so a repeated
            // weapon fails at the later of its rows.
            EXPECT_TRUE(drawableWeapons.insert(row._weapon_id).second) << "shared weapon " << row._weapon_id;
        }
    }
    EXPECT_EQ(skinIndexes.size(), 88u);
    EXPECT_EQ(names.size(), 88u);
}

TEST(characterTable, LookupsFindRowsByNameAndPositionAndLogMisses) {
    character& table = character::Instance();
    // A row is found by its name, with surrounding spaces ignored, or by its position written as a
    // number.
    for (const char* text : {"Character_05", "  Character_05 ", "5"}) {
        EXPECT_EQ(table.GetRow(text), &table.Rows[5]) << text;
    }
    for (const char* text : {"character_05", "Character_88", "88", "-1", ""}) {
        // The capture is created anew for each name, so the exact comparison below sees one
        // message for one miss.
        LogCapture capture;
        EXPECT_EQ(table.GetRow(text), nullptr) << text;
        EXPECT_EQ(
            capture.Texts(LogLevel::Error),
            (std::vector<std::string>{std::string(text) + " is not a member of the rowIds enumeration."}));
    }
    EXPECT_EQ(table.GetRow(character::rowIds::Character_87), &table.Rows[87]);
    LogCapture capture;
    // 88 is one past the last row, so the cast makes a rowIds value that no row has.
    EXPECT_EQ(table.GetRow(static_cast<character::rowIds>(88)), nullptr);
    const std::vector<std::string> lines = capture.Texts(LogLevel::Error);
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 can match only at the start, which makes this a prefix test that
    // leaves the rest of the message open.
    EXPECT_EQ(lines[0].rfind("88 not found: ", 0), 0u);
    const characterRow& first = table.Rows[0];
    EXPECT_EQ(first.GetStringData("id"), "0");
    // Column names are matched exactly, without the underscore of the fields, and an unknown one
    // gives an empty string.
    EXPECT_EQ(first.GetStringData("ID"), "");
    EXPECT_EQ(first.GetStringData("_id"), "");
    EXPECT_EQ(first.ToString().substr(first.ToString().size() - 2), "} ");
}

}  // namespace
