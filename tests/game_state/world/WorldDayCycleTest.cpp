/*
 * Checks the world's daily cycle: the nightly use and yield of water and food, the verdict on the
 * camp, group levels, forecasts, store capacities, the defence rate and battle experience.
 * CheckResourceBeforeNextDay settles the night after the day counter has moved on, and its verdict
 * decides whether the night counts towards totals and levels. Most tests are tables run on one
 * world, so each row sets the state it depends on again. Currency changes are read back from the
 * event queue, which shows the steps between as well as the final stocks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game_state/data/MgrData.h"
#include "game_state/events/ServerEventLogger.h"
#include "game_state/skills/MgrSkill.h"
#include "game_state/time/MgrTime.h"
#include "game_state/world/World.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/text/Json.h"
#include "tests/game_state/GameManagerFixture.h"

namespace {

// The need reported for level 100, far too high to be counted up to.
constexpr int32_t kNoNextLevel = 999'999'999;
// A value CheckSpecialStage never leaves, to see whether the draw ran.
constexpr int32_t kUndrawn = 777;

class DayCycle : public campz::test::GameManagerFixture {
protected:
    // An owned survivor with its nightly upkeep (grade 0, so no reduction).
    std::shared_ptr<PlayerInfo> Survivor(int32_t wasteWater, int32_t wasteFood, int32_t stateSerum = 0) {
        auto info = Own(0);
        info->wasteWater = wasteWater;
        info->wasteFood = wasteFood;
        info->stateSerum = stateSerum;
        return info;
    }

    // The currency changes queued since `from`, as "type before>after".
    std::vector<std::string> CurrencyEvents(std::size_t from) {
        std::vector<std::string> events;
        const auto queued = ServerEventLogger::Instance()->QueuedEvents();
        for (std::size_t i = from; i < queued.size(); ++i) {
            const platform::Json detail = platform::Json::parse(queued[i].detail);
            events.push_back(queued[i].category + " " + detail["before"].get<std::string>() + ">" +
                             detail["after"].get<std::string>());
        }
        return events;
    }
    std::size_t Queued() { return ServerEventLogger::Instance()->QueuedCount(); }
};

// The state before one night and the outcome expected after it. The events hold each step in
// order, so they can show a negative stock that the final values no longer do.
struct NightCase {
    std::string name;
    int32_t water;
    int32_t food;
    int32_t wasteWater;
    int32_t wasteFood;
    int32_t well;
    // The day the battle has moved to; the night judges the day before it.
    int32_t day;
    // The only survivor is infected: nobody holds the camp.
    bool infected;
    bool defeatedBefore;
    int32_t waterAfter;
    int32_t foodAfter;
    bool defeat;
    bool survived;
    std::vector<std::string> events;
};

TEST_F(DayCycle, OneNightUsesAndYieldsThenJudgesWaterFoodAnEarlierDefeatAndTheDefenceOfTheDayJustEnded) {
    // clang-format off
    const std::vector<NightCase> cases = {
        // name, water, food, water use, food use, well, day, infected, defeated before,
        //   water after, food after, defeat, survived, currency events
        {"upkeep and the well", 10, 10, 12, 3, 1, 1, false, false,
         3, 7, false, true, {"water 10>-2", "food 10>7", "water -2>3"}},
        {"water runs out first, food keeps its negative value", 5, 2, 12, 3, 1, 1, false, false,
         0, -1, true, false, {"water 5>-7", "food 2>-1", "water -7>-2"}},
        {"food runs out while water lasts", 50, 2, 3, 3, 0, 1, false, false,
         47, 0, true, false, {"water 50>47", "food 2>-1"}},
        {"an earlier defeat changes the stocks only", 50, 50, 3, 3, 0, 1, false, true,
         47, 47, true, false, {"water 50>47", "food 50>47"}},
        {"no defender on day 4 just ended: the camp falls with full stocks", 90, 90, 1, 1, 0, 5, true, false,
         89, 89, true, false, {"water 90>89", "food 90>89"}},
        {"no defender on day 3 just ended still holds", 90, 90, 1, 1, 0, 4, true, false,
         89, 89, false, true, {"water 90>89", "food 90>89"}},
    };
    // clang-format on
    for (const NightCase& c : cases) {
        SCOPED_TRACE(c.name);
        World& w = world();
        // The world is shared by the rows, and a survivor left from the previous one would add its
        // upkeep and could defend the camp.
        w.listPlayer.clear();
        Survivor(c.wasteWater, c.wasteFood, c.infected ? 1 : 0);
        w.LevelWell(c.well);
        w.CountWater(c.water);
        w.CountFood(c.food);
        // The night judges day - 1: with day 5 an undefended camp is tested for day 4 and falls,
        // with day 4 it is tested for day 3 and holds.
        w.CountDay(c.day);
        w.bDefeat = c.defeatedBefore;
        w.groupInfo.Level(5);
        // Known starting values separate the outcomes: a survived night moves the totals from 10
        // to 11 and from 0 to 1, a lost one moves neither. The need of 50 keeps a level-up out of
        // this test.
        w.groupInfo.maximumDay = 1;
        w.groupInfo.totalCount_Day = 10;
        w.groupInfo.count_Nextlevel = 0;
        w.groupInfo.totalCount_Nextlevel = 50;
        MgrData::Instance()->mapIdHelp = kUndrawn;
        const std::size_t from = Queued();

        w.CheckResourceBeforeNextDay();

        EXPECT_EQ(w.CountWater(), c.waterAfter);
        EXPECT_EQ(w.CountFood(), c.foodAfter);
        EXPECT_EQ(w.bDefeat, c.defeat);
        // Setting a stock to 0 after a lost night is not logged: in the second row the last water
        // event ends at -2 while the stock is 0.
        EXPECT_EQ(CurrencyEvents(from), c.events);
        // The observable values must end on the corrected stock, not on a negative step in
        // between.
        EXPECT_EQ(w.CountWaterRp.Value(), c.waterAfter);
        EXPECT_EQ(w.CountFoodRp.Value(), c.foodAfter);
        EXPECT_EQ(w.groupInfo.totalCount_Day, c.survived ? 11 : 10);
        EXPECT_EQ(w.groupInfo.count_Nextlevel, c.survived ? 1 : 0);
        EXPECT_EQ(w.groupInfo.maximumDay, c.survived ? c.day : 1);
        // The special map is drawn anew only for a survived night; a defeat, old or new, leaves
        // the marker in place.
        EXPECT_EQ(MgrData::Instance()->mapIdHelp != kUndrawn, c.survived);
    }
    // Settling the night does not save by itself; IncreaseSurvialDay does that when the day
    // advances.
    EXPECT_TRUE(countingWorld().saves.empty());
}

// The group's level with its progress, count out of need, before and after one survived night.
struct LevelCase {
    std::string name;
    int32_t level;
    int32_t count;
    int32_t need;
    bool levelUpBefore;
    int32_t levelAfter;
    int32_t countAfter;
    int32_t needAfter;
    bool levelUp;
};

TEST_F(DayCycle, ASurvivedNightCountsTowardsTheNextGroupLevelWhichStopsAt100) {
    const int32_t need99 = World::GetNeedNextLevel(99);
    // From 5 to 6 the count goes 6 + 1 = 7, reaches the need, returns to 0 and takes the need of
    // level 6. At level 100 the count still rises, 41 + 1 = 42, but meeting the need changes
    // neither the level nor the count.
    const std::vector<LevelCase> cases = {
        {"still counting", 5, 3, 7, false, 5, 4, 7, false},
        {"5 to 6", 5, 6, 7, false, 6, 0, World::GetNeedNextLevel(6), true},
        {"99 to 100, which has no next level", 99, need99 - 1, need99, false, 100, 0, kNoNextLevel, true},
        {"at 100 the level stays and the flag clears", 100, 41, 42, true, 100, 42, 42, false},
    };
    EXPECT_EQ(need99, 4852);
    EXPECT_EQ(World::GetNeedNextLevel(100), kNoNextLevel);
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        World& w = world();
        w.listPlayer.clear();
        // A healthy survivor with the smallest upkeep keeps the camp alive, since a lost night
        // would not be counted.
        Survivor(1, 1);
        w.groupInfo.Level(c.level);
        w.groupInfo.count_Nextlevel = c.count;
        w.groupInfo.totalCount_Nextlevel = c.need;
        // The last row starts with the flag set, which shows that a night without a level-up
        // clears it.
        w.bLevelUp = c.levelUpBefore;
        w.CheckResourceBeforeNextDay();
        EXPECT_EQ(w.groupInfo.Level(), c.levelAfter);
        EXPECT_EQ(w.groupInfo.LevelRp.Value(), c.levelAfter);
        EXPECT_EQ(w.groupInfo.count_Nextlevel, c.countAfter);
        EXPECT_EQ(w.groupInfo.totalCount_Nextlevel, c.needAfter);
        EXPECT_EQ(w.bLevelUp, c.levelUp);
    }
}

TEST_F(DayCycle, ANewDaySavesAndTheDebugSkipRaisesAtMostOneLevelAndLoadsTheLobbyBehindTheLoadingScreen) {
    World& w = world();
    w.IncreaseSurvialDay();
    EXPECT_EQ(w.CountDay(), 2);
    EXPECT_EQ(w.CountDayRp.Value(), 2);
    EXPECT_EQ(countingWorld().saves.size(), 1u);

#ifdef CAMPZ_DEBUG_OPTIONS
    // The skip ends by loading this scene, so it has to be registered beforehand.
    engine().sceneRegistry().Register("Lobby Main", [](platform::Scene&) {});
    Survivor(1, 1);
    // With 1 of 1 counted the next level is due. Skipping 100 days still raises only one level, to
    // 2, and leaves the count at 0 instead of carrying the other days over.
    w.groupInfo.Level(1);
    w.groupInfo.count_Nextlevel = 1;
    w.groupInfo.totalCount_Nextlevel = 1;
    w.groupInfo.totalCount_Day = 2;
    w.groupInfo.maximumDay = 2;
    const int32_t water = w.CountWater();
    w.IncreaseSurvialDayTest(100);
    EXPECT_EQ(w.CountDay(), 102);
    EXPECT_EQ(w.groupInfo.totalCount_Day, 102);
    EXPECT_EQ(w.groupInfo.Level(), 2);
    EXPECT_EQ(w.groupInfo.count_Nextlevel, 0);
    EXPECT_EQ(w.groupInfo.totalCount_Nextlevel, World::GetNeedNextLevel(2));
    EXPECT_TRUE(w.bLevelUp);
    // The skip runs no nightly settlement: the best day stays at 2 although the day is 102, and
    // the survivor uses no water.
    EXPECT_EQ(w.groupInfo.maximumDay, 2);
    EXPECT_EQ(w.CountWater(), water);
    // The flag goes up at once, while the scene arrives in later frames; hence the wait before the
    // scene is checked.
    EXPECT_TRUE(manager().bLoading);
    RunUntil([&] { return !manager().bLoading; });
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), "Lobby Main");
    EXPECT_EQ(countingWorld().saves.size(), 2u);  // the loading screen's save
#endif
}

// One stock and one use tried for both water and food, with the well and the farm at the same
// level.
struct StockCase {
    int32_t stock;
    int32_t waste;
    int32_t yieldLevel;
    int32_t nightsLeft;
    bool warning;
};

TEST_F(DayCycle, ForecastsCountTheNightsAtTheNetUseAndWarnBelowFour) {
    // The nights left are stock / (use - 5 x yield level): 40 / (15 - 10) = 8, and 7 / 2 gives 3,
    // which warns. When the yield covers the use there is no end to count; -9999 stands for that
    // and must not warn, although it is below four.
    const std::vector<StockCase> cases = {
        {100, 5, 1, -9999, false},  // the yield covers the use
        {100, 2, 1, -9999, false},  // and more
        {7, 2, 0, 3, true},        {8, 2, 0, 4, false},
        {40, 15, 2, 8, false},     {-3, 2, 0, -1, true},  // truncated toward zero
    };
    for (const StockCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "stock " << c.stock << ", use " << c.waste << ", yield level " << c.yieldLevel);
        World& w = world();
        w.listPlayer.clear();
        Survivor(c.waste, c.waste);
        w.CountWater(c.stock);
        w.CountFood(c.stock);
        w.LevelWell(c.yieldLevel);
        w.LevelFarm(c.yieldLevel);
        EXPECT_EQ(w.LeftDayWater(), c.nightsLeft);
        EXPECT_EQ(w.LeftDayFood(), c.nightsLeft);
        EXPECT_EQ(w.CheckWarningWater(), c.warning);
        EXPECT_EQ(w.CheckWarningFood(), c.warning);
    }
    world().LevelCar(3);
    EXPECT_EQ(world().GetAddResourceRate(), 60);
}

TEST_F(DayCycle, AddsStopAtTheCapacityAndTheCapacityFollowsTheStoreLevelWithoutALog) {
    World& w = world();
    // Setting the stock directly does not cap it. The cap is applied by the add functions, even
    // when 0 is added.
    w.CountWater(150);  // above the capacity of 100
    w.CountFood(90);
    std::size_t from = Queued();
    w.AddWater(0);
    w.AddFood(30);
    EXPECT_EQ(w.CountWater(), 100);
    EXPECT_EQ(w.CountFood(), 100);
    // The log holds the capped result: 90 + 30 is recorded as 100, not 120.
    EXPECT_EQ(CurrencyEvents(from), (std::vector<std::string>{"water 150>100", "food 90>100"}));

    w.LevelWaterInven(2);
    w.CountWater(450);
    from = Queued();
    // Fitting the stock to the new capacity cuts 450 to 300 without an event. The food store's
    // level was not raised, so its capacity stays at 100.
    w.SetTotalWaterInven();
    w.SetTotalFoodInven();
    EXPECT_EQ(w.TotalCountWater(), 300);
    EXPECT_EQ(w.CountWater(), 300);
    EXPECT_EQ(w.TotalCountFood(), 100);
    EXPECT_EQ(w.TotalCountWaterRp.Value(), 300);
    EXPECT_TRUE(CurrencyEvents(from).empty());
    // Level 7 gives 800 and level 2 of the water store gave 300, both 100 x (level + 1).
    EXPECT_EQ(World::GetTotalFoodInven(7), 800);
}

TEST_F(DayCycle, TheDefenceRateAndItsVariantsInSinglePrecision) {
    World& w = world();
    // Day 0 gives the full rate even with nobody to defend the camp.
    EXPECT_FLOAT_EQ(w.DefenceWallRate(0), 100.f);
    EXPECT_FLOAT_EQ(w.DefenceWallRate(4), 0.f);  // nobody, wall 0, fence 0: (1 - 5.2 / 5) x 100 below 0

    // Two healthy survivors with levels and weapon levels summing to 7; the infected one does not count.
    auto first = Own(0);
    first->playerLevel = 3;
    first->playerWeaponLevel = 2;
    // Left at its defaults, this survivor adds the remaining 2 to the first one's 3 + 2.
    Own(1);
    auto infected = Own(2);
    infected->playerLevel = 10;
    infected->playerWeaponLevel = 10;
    infected->stateSerum = 1;
    w.LevelDefenceWall(1);
    w.LevelFence(2);
    w.CountDay(6);

    struct RateCase {
        const char* name;
        std::function<float()> rate;
        float expected;
    };
    // The rows run on one world, so the next-level variants must only calculate: one that really
    // raised the wall or the fence would change the rows after it. The first two agree because the
    // current day is 6.
    const std::vector<RateCase> cases = {
        {"today", [&] { return w.DefenceWallRate(); }, 57.07417678833008f},
        {"day 6", [&] { return w.DefenceWallRate(6); }, 57.07417678833008f},
        {"day 30, below 0", [&] { return w.DefenceWallRate(30); }, 0.f},
        {"next wall level", [&] { return w.DefenceWallRate_NextLevelDefenceWall(); }, 71.38278198242188f},
        // 0.06 x 2 + 2, not the 1.18 of one more fence level (59.2568…).
        {"next fence level", [&] { return w.DefenceWallRate_NextLevelFence(); }, 77.32221221923828f},
        {"the survivors' share", [&] { return w.DefenceWall_PlayerRate(); }, 11.199999809265137f},
    };
    for (const RateCase& c : cases) {
        EXPECT_FLOAT_EQ(c.rate(), c.expected) << c.name;
    }
}

// The inputs of one experience calculation; an empty skill means that the team lacks it, which
// differs from a skill with value 0.
struct ExpCase {
    std::string name;
    int32_t kills;
    int32_t addRate;
    BattleMode_Type mode;
    int32_t mapID;
    int32_t bossMap;
    // value_01 of skill "9903" when the team has it.
    std::optional<float> skill;
    // Multiplier of a running experience buff.
    int32_t buff;
    int32_t expected;
};

TEST_F(DayCycle, TheBattleExperienceFromKillsBonusSkillBuffBossMapAndGasWaste) {
    using Mode = BattleMode_Type;
    // The skill adds (1 + value) x 10 before the factors apply: value 0 gives 20 + 10 = 30, value
    // 0.5 gives 35. With everything active the result is 30 x 2 for the buff x 2 for the boss map
    // x 2 for gas_waste 1 = 240. The map factors count in search battles only, so arcade on the
    // boss map stays at 10.
    const std::vector<ExpCase> cases = {
        {"stage mode", 10, 100, Mode::StageMode, 201, 201, std::nullopt, 0, 20},
        {"search on the boss map, gas_waste 1", 10, 100, Mode::SearchMode, 201, 201, std::nullopt, 0, 80},
        {"search, gas_waste 1", 10, 100, Mode::SearchMode, 201, 101, std::nullopt, 0, 40},
        {"search, gas_waste 0", 10, 100, Mode::SearchMode, 101, 201, std::nullopt, 0, 20},
        {"arcade on the boss map", 10, 0, Mode::ArcadeMode, 201, 201, std::nullopt, 0, 10},
        {"the skill counts by its presence", 10, 100, Mode::StageMode, 101, -1, 0.f, 0, 30},
        {"the skill's value", 10, 100, Mode::StageMode, 101, -1, 0.5f, 0, 35},
        {"a running buff", 10, 100, Mode::StageMode, 101, -1, std::nullopt, 3, 60},
        {"all of them", 10, 100, Mode::SearchMode, 201, 201, 0.f, 2, 240},
        {"truncated", 3, 10, Mode::StageMode, 101, -1, std::nullopt, 0, 3},  // 3.3
    };
    for (const ExpCase& c : cases) {
        SCOPED_TRACE(c.name);
        World& w = world();
        w.countEnermyKill = c.kills;
        w.groupInfo.addRate_Exp = c.addRate;
        w.battleType = c.mode;
        w.mapID = c.mapID;
        MgrData::Instance()->mapIdBoss = c.bossMap;
        MgrSkill& skills = *MgrSkill::Instance();
        skills.skillDatas.clear();
        if (c.skill) {
            skills.skillDatas.emplace("9903", SkillData(9903, *c.skill, 0.f, 0.f));
        }
        MgrTime& time = *MgrTime::Instance();
        if (c.buff > 0) {
            time.StartExpBuff(c.buff, 20);
        } else {
            // A buff started by an earlier row would otherwise still multiply this one.
            time.effectExpBuff = 0;
        }
        EXPECT_EQ(w.GetAddExp(), c.expected);
    }
}

}  // namespace
