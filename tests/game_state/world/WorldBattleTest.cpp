/*
 * Checks what a battle leaves behind in the world: the experience it earns, the payment of that
 * experience, the kill totals and the reload of the scene. Experience is computed from the kill
 * count, the group's bonus, the mode, the map and the skills, and PayBattleExp then adds the part
 * not yet paid. The skill and map data are shared singletons, so the cases set them anew before
 * each calculation.
 */
#include <gtest/gtest.h>

#include "game_state/data/MgrData.h"
#include "game_state/skills/MgrSkill.h"
#include "game_state/world/World.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tests/game_state/GameManagerFixture.h"

namespace campz::test {
namespace {

using WorldBattle = GameManagerFixture;

TEST_F(WorldBattle, ExperienceOfTheLastBattleInSinglePrecision) {
    struct Case {
        BattleMode_Type mode;
        int32_t mapID;
        bool boss;
        bool skill;
        int32_t expected;
    };
    // Map 101 has gas_waste 0, map 201 has 1.
    const Case cases[] = {
        {BattleMode_Type::StageMode, 201, true, false, 20},   // no map factors outside search battles
        {BattleMode_Type::SearchMode, 201, true, false, 80},  // double on the boss map, times (1 + 1)
        {BattleMode_Type::SearchMode, 101, false, false, 20},
        {BattleMode_Type::ArcadeMode, 201, true, true, 20 + 25},  // (1.5 + 1) × 10 for the skill
    };
    for (const Case& c : cases) {
        World& w = countingWorld();
        w.battleType = c.mode;
        w.mapID = c.mapID;
        w.countEnermyKill = 10;
        w.groupInfo.addRate_Exp = 100;
        // -1 matches none of the maps used here.
        MgrData::Instance()->mapIdBoss = c.boss ? c.mapID : -1;
        // The singleton outlives a case, so a skill left by an earlier one would raise this
        // result.
        MgrSkill::Instance()->skillDatas.clear();
        if (c.skill) {
            MgrSkill::Instance()->skillDatas.emplace("9903", SkillData(9903, 1.5f, 0.f, 0.f));
        }
        EXPECT_EQ(w.GetAddExp(), c.expected) << static_cast<int>(c.mode) << " " << c.mapID;
    }
}

TEST_F(WorldBattle, ABattlePaysItsExperienceOnceWhoeverPays) {
    World& w = countingWorld();
    w.battleType = BattleMode_Type::StageMode;
    w.countEnermyKill = 10;
    // The running total is 5 held + 10 + 0 + 0 + 2 = 17; each call pays just the difference to
    // what this battle has already paid.
    w.Exp(5);
    EXPECT_EQ(w.PayBattleExp(), 10);
    EXPECT_EQ(w.PayBattleExp(), 0);
    w.countEnermyKill = 4;  // an arcade cap after an uncapped payment pays nothing back
    EXPECT_EQ(w.PayBattleExp(), 0);
    w.countEnermyKill = 12;
    EXPECT_EQ(w.PayBattleExp(), 2);
    EXPECT_EQ(w.Exp(), 17);
    EXPECT_EQ(w.ExpRp.Value(), 17);
}

TEST_F(WorldBattle, KillsDayAndSceneChanges) {
    World& w = countingWorld();
    w.groupInfo.totalCount_Kill = 3;
    // One call sets the battle's count to 5 and also adds 5 to the group's total, 3 + 5 = 8.
    w.SetKillEnermy(5);
    EXPECT_EQ(w.countEnermyKill, 5);
    EXPECT_EQ(w.groupInfo.totalCount_Kill, 8);
    w.CountDay(4);
    w.IncreaseSurvialDay();
    EXPECT_EQ(w.CountDay(), 5);
    EXPECT_EQ(countingWorld().saves.size(), 1u);
    engine().sceneRegistry().Register("Arena", [](platform::Scene&) {});
    platform::SceneManager::LoadScene("Arena");
    // The first load must finish before the counter subscribes, or it would be counted as a
    // reload.
    engine().RunFrames(2);
    int loads = 0;
    const platform::Subscription counting =
        engine().sceneLoaded().Subscribe([&loads](platform::Scene&) { ++loads; });
    w.ReloadScene();
    w.ReloadScene();
    // Enough frames for a wrongly accepted second request to load the scene as well.
    engine().RunFrames(60);
    EXPECT_EQ(loads, 1) << "one load, behind the guard";
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), "Arena");
}

}  // namespace
}  // namespace campz::test
