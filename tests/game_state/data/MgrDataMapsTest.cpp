/*
 * Checks the per-map records, the look-ups in the static tables, the daily choice of a help and a
 * boss map, and the observable head-hit counter. Records are made from the map table with a random
 * weapon type each, so the tests queue those draws and compare what ends up in the list. The daily
 * choice is tested twice: with scripted draws for exact results, and over many seeds for the rule
 * that the two maps differ.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "game_state/data/MgrData.h"
#include "tables/map.h"
#include "tables/map_help_reward.h"
#include "tables/promote_recipe.h"
#include "tests/game_state/GameStateFixture.h"

namespace {

class Maps : public campz::test::GameStateFixture {
protected:
    MgrData& data() { return *MgrData::Instance(); }
};

TEST_F(Maps, InitMapInfoGivesOneRecordPerMapRowInRowOrderWithADrawnBestWeaponType) {
    const auto& rows = map::Instance().Rows;
    std::vector<int32_t> types;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Cycles through 0 to 3, so neighbouring rows expect different types and a shifted draw
        // would be noticed.
        types.push_back(static_cast<int32_t>(row % 4));
    }
    for (const int32_t type : types) {
        random->QueueRangeInt({type});
    }
    data().AddMapInfo(999, 1);  // emptied first
    data().InitMapInfo();
    ASSERT_EQ(data().listMapInfo.size(), rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const MapItemInfo& info = *data().listMapInfo[row];
        EXPECT_EQ(info.mapID, rows[row]._id);
        EXPECT_EQ(info.weaponType, types[row]);
        EXPECT_EQ(data().GetBestWeaponType(info.mapID), types[row]);
        EXPECT_EQ(data().GetMapInfo(info.mapID), data().listMapInfo[row]);
    }
    // One draw per row, with 4 as the exclusive upper bound.
    EXPECT_EQ(random->intBounds, (std::vector<std::pair<int32_t, int32_t>>(rows.size(), {0, 4})));

    // New draws keep the maps and their progress.
    data().listMapInfo.front()->stageEasyReward01 = 2;
    // Only the first map's new type is scripted, so only that one is checked.
    random->QueueRangeInt({3});
    data().SetBestWeaponType();
    EXPECT_EQ(data().listMapInfo.size(), rows.size());
    EXPECT_EQ(data().listMapInfo.front()->weaponType, 3);
    EXPECT_EQ(data().listMapInfo.front()->stageEasyReward01, 2);
}

TEST_F(Maps, LookUpsGiveTheFirstMatchOrNone) {
    data().AddMapInfo(101, 2);
    data().AddMapInfo(101, 3);
    data().AddMapInfo(-1, 1);
    // Three additions leave two records. Map 101 answers with 2, the type from its first addition,
    // and the unknown map 102 with type 0 and no record.
    ASSERT_EQ(data().listMapInfo.size(), 2u);
    EXPECT_EQ(data().GetBestWeaponType(101), 2);
    EXPECT_EQ(data().GetBestWeaponType(102), 0);
    EXPECT_EQ(data().GetMapInfo(102), nullptr);

    ASSERT_NE(MgrData::GetMapData(205), nullptr);
    EXPECT_EQ(MgrData::GetMapData(205)->_name, "백화점");
    EXPECT_EQ(MgrData::GetMapData(105), nullptr);
    ASSERT_NE(MgrData::GetMapHelpData(306), nullptr);
    EXPECT_EQ(MgrData::GetMapHelpData(306)->_id, 306);
    EXPECT_EQ(MgrData::GetMapHelpData(0), nullptr);

    const promote_recipeRow* recipe = MgrData::GetPlayerUpradeRecipe(3, 2, 1);
    ASSERT_NE(recipe, nullptr);
    // Compares addresses, so the result must be the table's own row and not a copy. The arguments
    // 3, 2, 1 lead to row 20 + 8 + 2 = 30: the first counts from 1, the others from 0.
    EXPECT_EQ(recipe, &promote_recipe::Instance().Rows[20 * 1 + 4 * 2 + 2]);
    EXPECT_EQ(MgrData::GetPlayerUpradeRecipe(6, 0, 0), nullptr);
    EXPECT_EQ(MgrData::GetPlayerUpradeRecipe(1, 0, 4), nullptr);
}

TEST_F(Maps, TodaysSpecialMapsComeFromTheMapsTheGroupHasReachedFromDayFive) {
    // The help and boss chances are 0.5 each.
    struct Case {
        const char* name;
        int32_t day;
        int32_t groupLevel;
        std::initializer_list<float> chances;  // the two draws against the chances
        std::initializer_list<int32_t> picks;  // the picks among the candidates left
        // For this and the boss, -1 means that no map was chosen.
        int32_t help;
        int32_t boss;
    };
    // A chance succeeds only below 0.5: 0.49 does, 0.5 does not. With three maps reached, pick 2
    // takes 103 for the help map, and the boss then picks from 101 and 102. In the last case both
    // picks are 10: the first takes 301, and its removal moves 304 to that place.
    const Case cases[] = {
        {"day 4: nothing drawn", 4, 20, {}, {}, -1, -1},
        {"no map reached: both drawn, none to pick", 5, 0, {0.f, 0.f}, {}, -1, -1},
        {"one map: the boss has none left", 5, 1, {0.f, 0.f}, {0}, 101, -1},
        {"one map, no help drawn: the boss takes it", 5, 1, {0.5f, 0.49f}, {0}, -1, 101},
        {"several: the boss from those left", 5, 3, {0.2f, 0.3f}, {2, 0}, 103, 101},
        {"both drawn from the end", 9, 3, {0.f, 0.f}, {2, 1}, 103, 102},
        {"neither drawn", 30, 20, {0.5f, 1.f}, {}, -1, -1},
        {"zone 3 reached in its own order", 6, 12, {0.f, 0.f}, {10, 10}, 301, 304},
    };
    // The cases share one MgrData, so a run that chooses nothing must also put the ids of the run
    // before it back to -1.
    for (const Case& c : cases) {
        world().CountDay(c.day);
        world().groupInfo.Level(c.groupLevel);
        random->QueueValue01(c.chances);
        random->QueueRangeInt(c.picks);
        data().CheckSpecialStage();
        EXPECT_EQ(data().mapIdHelp, c.help) << c.name;
        EXPECT_EQ(data().mapIdBoss, c.boss) << c.name;
        // Exactly the scripted draws were made.
        EXPECT_EQ(random->pending(), 0u) << c.name;
    }
}

TEST_F(Maps, TheHelpAndBossMapsNeverCoincide) {
    world().CountDay(10);
    world().groupInfo.Level(20);
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        random->Seed(seed);
        data().CheckSpecialStage();
        // Both ids can be -1 on the same day, so they are compared only when a help map was
        // chosen.
        if (data().mapIdHelp != -1) {
            EXPECT_NE(data().mapIdHelp, data().mapIdBoss) << seed;
            EXPECT_NE(MgrData::GetMapData(data().mapIdHelp), nullptr);
        }
    }
}

TEST_F(Maps, TheStageHeadHitCounterNotifiesItsSubscribersOfEachChange) {
    std::vector<int32_t> seen;
    const auto subscription =
        data().StageMode_VelkrastCount().Subscribe([&seen](const int32_t& count) { seen.push_back(count); });
    data().stageMode_VeelkrastCount(3);
    data().stageMode_VeelkrastCount(3);
    data().stageMode_VeelkrastCount(0);
    // Subscribing delivers the current value 0 at once. Setting 3 a second time changes nothing
    // and is not reported.
    EXPECT_EQ(seen, (std::vector<int32_t>{0, 3, 0}));
    EXPECT_EQ(data().stageMode_VeelkrastCount(), 0);
}

}  // namespace
