#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "tests/spawn_tables/SpawnTables.h"

namespace {

using campz::test::CommonEnemyOrder;
using campz::test::SpawnTable;
using campz::test::SpawnTables;

// The enemy kinds of the enemy table, by id, with the template each is made from. Until the enemy table
// is built beside these tables, the spawn rows are checked against this list; once it is, these checks
// should look each id up in it ("Enermy_" followed by the id) instead.
const std::map<int32_t, std::string>& EnemyKinds() {
    static const std::map<int32_t, std::string> kinds = [] {
        const std::map<std::string, std::set<int32_t>> byTemplate = {
            {"Enermy 00_00 Man",
             {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013}},
            {"Enermy 00_01 Girl",
             {1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028}},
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
        std::map<int32_t, std::string> byId;
        for (const auto& [name, ids] : byTemplate) {
            for (const int32_t id : ids) {
                byId.emplace(id, name);
            }
        }
        return byId;
    }();
    return kinds;
}

bool IsSubZombie(int32_t id) {
    return id >= 1991 && id <= 1993;
}

TEST(SpawnEnemyReferences, EveryTableListsEachEnemyKindButTheSubZombiesOnce) {
    ASSERT_EQ(EnemyKinds().size(), 83u);
    for (const SpawnTable& table : SpawnTables()) {
        std::set<int32_t> listed;
        for (const MapEnermyRow& row : *table.rows) {
            EXPECT_TRUE(EnemyKinds().contains(row._enermy_id)) << table.name << ": " << row._enermy_id;
            EXPECT_FALSE(IsSubZombie(row._enermy_id)) << table.name << ": " << row._enermy_id;
            listed.insert(row._enermy_id);
        }
        EXPECT_EQ(listed.size(), 80u) << table.name;
        for (const auto& [id, name] : EnemyKinds()) {
            EXPECT_EQ(listed.contains(id), !IsSubZombie(id)) << table.name << ": " << id;
        }
    }
}

// The common zombies come first, men then women; each later band holds one variant of every special
// kind, at the same place in every band.
TEST(SpawnEnemyReferences, BandsHoldOneVariantOfEachSpecialKindInOneKindOrder) {
    const auto templateAt = [](std::size_t position) {
        return EnemyKinds().at(CommonEnemyOrder()[position]);
    };
    for (std::size_t p = 0; p < 26; ++p) {
        EXPECT_EQ(templateAt(p), p < 13 ? "Enermy 00_00 Man" : "Enermy 00_01 Girl") << "position " << p;
    }
    std::set<std::string> kinds;
    for (std::size_t j = 0; j < 18; ++j) {
        kinds.insert(templateAt(26 + j));
        EXPECT_EQ(templateAt(44 + j), templateAt(26 + j)) << "kind " << j;
        EXPECT_EQ(templateAt(62 + j), templateAt(26 + j)) << "kind " << j;
    }
    EXPECT_EQ(kinds.size(), 18u);
    EXPECT_FALSE(kinds.contains("Enermy 00_00 Man") || kinds.contains("Enermy 00_01 Girl"));
}

}  // namespace
