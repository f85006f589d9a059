/*
 * Follows the ids and names that one table stores to point into another and checks that they land
 * on a real row. Each test reads the tables through their shared Instance() objects and changes
 * nothing, so the tests can run in any order. Two of them hold a log capture open around their
 * lookups, because a name that misses is reported there. AttackPlaces feeds the enemy tests and
 * AttackAt, while StageMaps supplies the map ids that the reward and dispatch tests compare
 * against.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "tables/char_skill.h"
#include "tables/character.h"
#include "tables/dispatch_map_table.h"
#include "tables/enermy.h"
#include "tables/enermy_attack.h"
#include "tables/enermy_defence.h"
#include "tables/map.h"
#include "tables/map01_reward.h"
#include "tables/map01_reward_hell.h"
#include "tables/map02_reward.h"
#include "tables/map02_reward_hell.h"
#include "tables/map03_reward.h"
#include "tables/map03_reward_hell.h"
#include "tables/map_help_reward.h"
#include "tables/playerbook_table.h"
#include "tables/promote_recipe.h"
#include "tables/sticky_reward.h"
#include "tables/sticky_reward_hell.h"
#include "tables/weapon.h"
#include "tests/tables/ItemVocabulary.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;

// Readers never test a lookup for null, so every reference between these tables must resolve.
TEST(TableReferences, EverySurvivorsWeaponResolvesInBothForms) {
    // Opened before the first lookup, so a miss that GetRow logs is recorded. The final check
    // wants no line of any level, not just no errors.
    LogCapture capture;
    for (const characterRow& survivor : character::Instance().Rows) {
        // Weapon id 12 gives the two names "Weapon_12" and "Weapon_12_Upgrade". Both rows must
        // carry the plain id 12, so an upgraded weapon shares the id of its base.
        const std::string base = "Weapon_" + std::to_string(survivor._weapon_id);
        for (const std::string& name : {base, base + "_Upgrade"}) {
            const weaponRow* row = weapon::Instance().GetRow(name);
            ASSERT_NE(row, nullptr) << "survivor " << survivor._id << ": " << name;
            EXPECT_EQ(row->_id, survivor._weapon_id);
        }
        // The weapon type is compared only for survivors with ids up to 80; for higher ids just
        // the two rows and their _id are checked. The lookup can be dereferenced here because the
        // ASSERT above has already ended the test if the base row was absent.
        if (survivor._id <= 80) {
            EXPECT_EQ(weapon::Instance().GetRow(base)->_type, survivor._weapon_type) << survivor._id;
        }
    }
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(TableReferences, EverySkillRowAndBookPlaceNamesASurvivor) {
    // A survivor id is treated as a position in the character rows, so the valid range is 0 up to
    // the row count, exclusive.
    const auto survivors = static_cast<int32_t>(character::Instance().Rows.size());
    std::set<int32_t> withSkills;
    for (const char_skillRow& row : char_skill::Instance().Rows) {
        ASSERT_TRUE(row._char_id >= 0 && row._char_id < survivors) << row._char_id;
        withSkills.insert(row._char_id);
    }
    // The set drops repeats, so this counts distinct survivors with at least one skill row, not
    // skill rows.
    EXPECT_EQ(withSkills.size(), 88u);
    for (const playerbook_tableRow& book : playerbook_table::Instance().Rows) {
        for (const int32_t id :
             {book._player_id_0, book._player_id_1, book._player_id_2, book._player_id_3}) {
            EXPECT_TRUE(id >= 0 && id < survivors) << "Book_" << book._book_id;
        }
    }
}

// An item of -1 marks a recipe place that is not filled. Any other value has to be in the fixed
// list, so 205 passes and 209 fails, even if another table knows that item.
TEST(TableReferences, EveryRecipeItemBelongsToTheItemVocabulary) {
    const std::set<int32_t> materials = {201, 202, 203, 204, 205, 206, 207, 208, 401, 402, 403};
    for (const promote_recipeRow& row : promote_recipe::Instance().Rows) {
        for (const int32_t item : {row._recipe_1_item, row._recipe_2_item, row._recipe_3_item,
                                   row._recipe_4_item, row._recipe_5_item, row._recipe_6_item}) {
            EXPECT_TRUE(item == -1 || materials.contains(item)) << item;
        }
    }
}

// The attack places of an enemy row in place order, "null" ones included.
std::vector<std::string> AttackPlaces(const enermyRow& row) {
    // Returns exactly three entries. Keeping the "null" ones preserves the positions, so index 0
    // to 2 plus one is the place number that EachAttackIsNamedByItsKindsInItsPlace records.
    return {row._attack_type_01, row._attack_type_02, row._attack_type_03};
}

TEST(TableReferences, EveryEnemyAttackAndShieldResolvesOrIsNull) {
    LogCapture capture;
    std::set<std::string> attacks;
    std::set<std::string> shields;
    for (const enermyRow& row : enermy::Instance().Rows) {
        for (const std::string& name : AttackPlaces(row)) {
            // "null" is a text in the cell, not a null pointer. It names no attack row, so looking
            // it up would log an error and fail the capture check below.
            if (name != "null") {
                ASSERT_NE(enermy_attack::Instance().GetRow(name), nullptr) << row._id << ": " << name;
                attacks.insert(name);
            }
        }
        if (row._defence_type != "null") {
            ASSERT_NE(enermy_defence::Instance().GetRow(row._defence_type), nullptr) << row._id;
            shields.insert(row._defence_type);
        }
    }
    EXPECT_TRUE(capture.Lines().empty());
    // Every attack is used; of the shields only the one by hit count.
    EXPECT_EQ(attacks, std::set<std::string>(enermy_attack::Instance().rowNames.begin(),
                                             enermy_attack::Instance().rowNames.end()));
    // Set equality works both ways: an enemy that starts using a second shield fails here, and so
    // does dropping the last use of this one.
    EXPECT_EQ(shields, std::set<std::string>{"Defence_01_0"});
}

TEST(TableReferences, EachAttackIsNamedByItsKindsInItsPlace) {
    // Per attack: the enemy ids (as ranges over the ids that have rows) and the place, 1 to 3, that name it.
    struct Naming {
        // Both ends are inclusive. A range may span ids that have no enemy row, since those are
        // filtered out when the ranges are expanded.
        int32_t first;
        int32_t last;
        int place;
    };
    const std::map<std::string, std::vector<Naming>> namedBy = {
        {"Attack_00_0",
         {{1001, 1013, 1},
          {1016, 1028, 1},
          {1031, 1033, 1},
          {1051, 1053, 1},
          {1061, 1063, 1},
          {1991, 1993, 1},
          {6001, 6001, 1},
          {2001, 2003, 2}}},
        {"Attack_00_1", {{3001, 3003, 2}}},
        {"Attack_00_2", {{4011, 4013, 2}}},
        {"Attack_00_3", {{1101, 1103, 1}}},
        {"Attack_00_4", {{1111, 1113, 1}}},
        {"Attack_00_5", {{1091, 1093, 1}}},
        {"Attack_00_6", {{6002, 6003, 1}}},
        {"Attack_00_7", {{1121, 1123, 1}}},
        {"Attack_00_8", {{1131, 1133, 1}}},
        {"Attack_00_9", {{1071, 1073, 1}}},
        {"Attack_00_10", {{1081, 1083, 1}}},
        {"Attack_00_11", {{1041, 1046, 1}, {4001, 4003, 2}}},
        {"Attack_01_0", {{2001, 2003, 1}}},
        {"Attack_02_0", {{3001, 3003, 1}}},
        {"Attack_03_0", {{4001, 4003, 1}}},
        {"Attack_03_1", {{4011, 4013, 1}}},
        {"Attack_04_0", {{5001, 5001, 1}}},
        {"Attack_04_1", {{5002, 5002, 1}}},
        {"Attack_04_2", {{5003, 5003, 1}}},
        {"Attack_05_0", {{4011, 4013, 3}}},
    };
    std::set<int32_t> ids;
    for (const enermyRow& row : enermy::Instance().Rows) {
        ids.insert(row._id);
    }
    // Expands the ranges into (enemy id, place) pairs. {4011, 4013, 3} under Attack_05_0 becomes
    // (4011, 3), (4012, 3) and (4013, 3), as far as those ids have rows.
    std::map<std::string, std::set<std::pair<int32_t, int>>> expected;
    for (const auto& [attack, namings] : namedBy) {
        for (const Naming& naming : namings) {
            for (int32_t id = naming.first; id <= naming.last; ++id) {
                if (ids.contains(id)) {
                    expected[attack].insert({id, naming.place});
                }
            }
        }
    }
    // Builds the same shape from the table itself. Comparing the whole maps reports an extra use,
    // a missing use and an attack moved to another place alike.
    std::map<std::string, std::set<std::pair<int32_t, int>>> actual;
    for (const enermyRow& row : enermy::Instance().Rows) {
        const std::vector<std::string> places = AttackPlaces(row);
        for (int place = 0; place < 3; ++place) {
            if (places[place] != "null") {
                actual[places[place]].insert({row._id, place + 1});
            }
        }
    }
    EXPECT_EQ(actual, expected);
}

TEST(TableReferences, AKindsAttackBandsNeverOverlap) {
    for (const enermyRow& row : enermy::Instance().Rows) {
        std::vector<const enermy_attackRow*> attacks;
        for (const std::string& name : AttackPlaces(row)) {
            if (name != "null") {
                // The pointer is dereferenced below without a null test, so this relies on every
                // attack name resolving, which EveryEnemyAttackAndShieldResolvesOrIsNull checks.
                attacks.push_back(enermy_attack::Instance().GetRow(name));
            }
        }
        for (std::size_t a = 0; a < attacks.size(); ++a) {
            for (std::size_t b = a + 1; b < attacks.size(); ++b) {
                // Bands include their lower end and exclude their upper end, so two that merely
                // touch are apart: one ending at 2 and one starting at 2 share no distance. Either
                // attack may be the nearer one, hence both directions.
                const bool apart = attacks[a]->_range <= attacks[b]->_range_min ||
                                   attacks[b]->_range <= attacks[a]->_range_min;
                EXPECT_TRUE(apart) << row._id;
            }
        }
    }
}

// As the enemy's AI tick does: within 6 units, the first attack in place order whose band
// range_min <= d < range holds the distance; none means the enemy walks on.
std::string AttackAt(int32_t enemyId, float distance) {
    const enermyRow* row = enermy::Instance().GetRow("Enermy_" + std::to_string(enemyId));
    // The cut-off lets exactly 6 through, so a walk at 6.0 has to come from the bands. An id
    // without a row also answers "walk", though its lookup still goes through GetRow.
    if (row == nullptr || distance > 6.0f) {
        return "walk";
    }
    for (const std::string& name : AttackPlaces(*row)) {
        const enermy_attackRow* attack = name == "null" ? nullptr : enermy_attack::Instance().GetRow(name);
        if (attack != nullptr && attack->_range_min <= distance && distance < attack->_range) {
            return name;
        }
    }
    return "walk";
}

TEST(TableReferences, KindsChooseTheirAttackByDistance) {
    // The 4011 to 4013 kinds show that place order is not distance order: 2.0 picks their second
    // place, 3.0 the third and 4.5 the first. For 1001, 1.29 attacks and 1.3 walks, which pins the
    // excluded upper end of the band.
    const std::vector<std::tuple<int32_t, float, std::string>> cases = {
        {4011, 2.0f, "Attack_00_2"}, {4012, 3.0f, "Attack_05_0"},  {4013, 4.5f, "Attack_03_1"},
        {4011, 5.5f, "walk"},        {3001, 6.0f, "walk"},         {3002, 5.9f, "Attack_02_0"},
        {3003, 3.0f, "walk"},        {3001, 2.2f, "Attack_00_1"},  {2001, 1.4f, "walk"},
        {2002, 1.5f, "Attack_01_0"}, {2003, 1.2f, "Attack_00_0"},  {4001, 1.3f, "Attack_00_11"},
        {4002, 1.5f, "Attack_03_0"}, {4003, 4.0f, "walk"},         {5001, 3.4f, "Attack_04_0"},
        {5003, 3.5f, "walk"},        {1001, 1.29f, "Attack_00_0"}, {1001, 1.3f, "walk"},
        {1101, 2.6f, "Attack_00_3"}, {6003, 1.4f, "Attack_00_6"},  {1991, 1.0f, "Attack_00_0"},
    };
    for (const auto& [id, distance, attack] : cases) {
        EXPECT_EQ(AttackAt(id, distance), attack) << id << " at " << distance;
    }
}

// The stage map ids, as the map table lists them.
std::set<int32_t> StageMaps() {
    std::set<int32_t> ids;
    for (const mapRow& row : map::Instance().Rows) {
        ids.insert(row._id);
    }
    return ids;
}

// The ids of the maps whose zone (the hundreds digit) is `zone`.
std::set<int32_t> StageMapsOfZone(int32_t zone) {
    std::set<int32_t> ids;
    for (const int32_t id : StageMaps()) {
        // Integer division drops the last two digits, so 302 and 304 both give zone 3.
        if (id / 100 == zone) {
            ids.insert(id);
        }
    }
    return ids;
}

TEST(TableReferences, EveryLootTableServesExactlyTheMapsOfItsZoneWithVocabularyItems) {
    // Each zone is listed twice, for its plain table and its _hell table, and both must cover the
    // same set of maps.
    const std::vector<std::pair<int32_t, const std::vector<MapRewardRow>*>> tables = {
        {1, &map01_reward::Instance().Rows}, {1, &map01_reward_hell::Instance().Rows},
        {2, &map02_reward::Instance().Rows}, {2, &map02_reward_hell::Instance().Rows},
        {3, &map03_reward::Instance().Rows}, {3, &map03_reward_hell::Instance().Rows},
    };
    for (const auto& [zone, rows] : tables) {
        std::set<int32_t> maps;
        for (const MapRewardRow& row : *rows) {
            maps.insert(row._map_id);
            EXPECT_TRUE(campz::test::ItemVocabulary().contains(row._item_id)) << row._item_id;
        }
        // Equality, not inclusion: a zone map without loot fails just as a map from another zone
        // does.
        EXPECT_EQ(maps, StageMapsOfZone(zone)) << "zone " << zone;
    }
}

TEST(TableReferences, EveryOtherMapIdAndItemIdResolves) {
    const std::set<int32_t> stageMaps = StageMaps();
    EXPECT_EQ(stageMaps.size(), 16u);
    std::set<int32_t> paying;
    for (const dispatch_map_tableRow& row : dispatch_map_table::Instance().Rows) {
        EXPECT_TRUE(stageMaps.contains(row._reward_map_id)) << row._dispatch_id;
        paying.insert(row._reward_map_id);
    }
    // Each payment was already checked to be a stage map; this adds that no stage map is left
    // without a destination paying from it.
    EXPECT_EQ(paying, stageMaps);
    // The sticky tables need only point at stage maps and need not cover all of them, unlike the
    // dispatch and help tables.
    for (const auto* rows : {&sticky_reward::Instance().Rows, &sticky_reward_hell::Instance().Rows}) {
        for (const StickyRewardRow& row : *rows) {
            EXPECT_TRUE(stageMaps.contains(row._map_id)) << row._map_id;
            EXPECT_TRUE(campz::test::ItemVocabulary().contains(row._item_id)) << row._item_id;
        }
    }
    std::set<int32_t> helpMaps;
    for (const map_help_rewardRow& row : map_help_reward::Instance().Rows) {
        helpMaps.insert(row._id);
    }
    EXPECT_EQ(helpMaps, stageMaps);
}

TEST(TableReferences, StageMapDestinationsPayFromTheMapOfTheirNameButTwo) {
    std::map<std::string, int32_t> mapByName;
    for (const mapRow& row : map::Instance().Rows) {
        mapByName[row._name] = row._id;
    }
    const std::vector<dispatch_map_tableRow>& rows = dispatch_map_table::Instance().Rows;
    std::set<std::string> names;
    for (std::size_t r = 0; r < 16; ++r) {
        // Has to come before at(), which would throw on an unknown name instead of reporting the
        // row.
        ASSERT_TRUE(mapByName.contains(rows[r]._map_name)) << r;
        names.insert(rows[r]._map_name);
        const int32_t named = mapByName.at(rows[r]._map_name);
        // 빈민촌 and 해변가 pay from each other's maps.
        const int32_t expected = r == 11 ? 302 : r == 13 ? 304 : named;
        EXPECT_EQ(rows[r]._reward_map_id, expected) << r;
    }
    // Sixteen distinct names over sixteen rows mean that no stage map is listed twice.
    EXPECT_EQ(names.size(), 16u);
    // Pins the ids behind the two swapped names, so the exceptions above are shown to be a real
    // swap.
    EXPECT_EQ(mapByName.at(rows[11]._map_name), 304);
    EXPECT_EQ(mapByName.at(rows[13]._map_name), 302);
    // Destinations from row 16 on must carry names that are not map names, so the boundary between
    // the two groups stays at 16.
    for (std::size_t r = 16; r < rows.size(); ++r) {
        EXPECT_FALSE(mapByName.contains(rows[r]._map_name)) << r;
    }
}

}  // namespace
