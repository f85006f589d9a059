/*
 * Checks that the spawn tables and the enemy table agree on which enemies exist. EnemyKinds()
 * turns the enemy table into a map from id to template name; the first test compares its ids with
 * every spawn table, and the second uses its names to verify the arrangement in
 * CommonEnemyOrder(). The counts fit together: 83 kinds less 3 sub zombies leave 80 ids per spawn
 * table.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "tables/enermy.h"
#include "tests/spawn_tables/SpawnTables.h"

namespace {

using campz::test::CommonEnemyOrder;
using campz::test::SpawnTable;
using campz::test::SpawnTables;

// The enemy kinds of the enemy table, by id, with the template each is made from.
const std::map<int32_t, std::string>& EnemyKinds() {
    // Built on the first call and kept for the rest of the run. emplace keeps the first entry of
    // an id, so a repeated id would lower the count checked below.
    static const std::map<int32_t, std::string> kinds = [] {
        std::map<int32_t, std::string> byId;
        for (const auto& row : enermy::Instance().Rows) {
            byId.emplace(row._id, row._prefab_name);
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
            EXPECT_NE(enermy::Instance().GetRow("Enermy_" + std::to_string(row._enermy_id)), nullptr)
                << table.name << ": " << row._enermy_id;
            EXPECT_FALSE(IsSubZombie(row._enermy_id)) << table.name << ": " << row._enermy_id;
            listed.insert(row._enermy_id);
        }
        // The set drops repeats, so 80 distinct ids in a table of 80 rows mean that no enemy is
        // listed twice.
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
    // Three bands of 18 follow the 26 common zombies, starting at 26, 44 and 62. For j = 17 the
    // positions are 43, 61 and 79, the last of the 80.
    for (std::size_t j = 0; j < 18; ++j) {
        kinds.insert(templateAt(26 + j));
        EXPECT_EQ(templateAt(44 + j), templateAt(26 + j)) << "kind " << j;
        EXPECT_EQ(templateAt(62 + j), templateAt(26 + j)) << "kind " << j;
    }
    EXPECT_EQ(kinds.size(), 18u);
    EXPECT_FALSE(kinds.contains("Enermy 00_00 Man") || kinds.contains("Enermy 00_01 Girl"));
}

}  // namespace
