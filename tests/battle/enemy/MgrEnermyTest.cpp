/*
 * Drives whole battles frame by frame and checks how the enemy manager builds its weighted spawn
 * lists, registers templates with the pool, rolls spawn settings and gets through the set-up of
 * the search, stage and arcade modes. The list, registration and roll tests first let the set-up
 * finish, then write the manager's public fields and call its methods directly. The mode tests
 * plant values in MgrData and queue random draws before Load, because the set-up reads them in its
 * first frames. Timing is checked by exact frame number, so an extra Run or an extra random draw
 * shifts the expected values.
 */
#include "battle/enemy/MgrEnermy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/enemy/CtrEnermy.h"
#include "battle/game/CountDown.h"
#include "battle/game/CtrGame.h"
#include "battle/pool/PoolingSystem.h"
#include "game_state/data/MgrData.h"
#include "game_state/skills/MgrSkill.h"
#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/random/ScriptedRandom.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/tasks/Wait.h"
#include "tables/spawn/map_101.h"
#include "tables/spawn/map_201.h"
#include "tests/support/BattleDriver.h"

namespace campz::test {
namespace {

// Frames in one second of battle time. The frame numbers below follow from it: a wait of 0.5 s is
// 30 frames, one of 0.25 s is 15.
constexpr int kSecond = 60;

// Liveness is tested first, so a reference to no live object reads as inactive and is not
// dereferenced.
bool Active(const platform::Ref<platform::GameObject>& object) {
    return object.alive() && object->activeSelf();
}

// The frame at which the condition first held.
std::int64_t FrameWhen(BattleDriver& driver, const std::function<bool()>& condition) {
    // A timeout after 600 frames is recorded as a failure but does not stop the test. The frame
    // returned counts from the start of the battle, not from this call, so callers compare it with
    // absolute numbers.
    EXPECT_TRUE(driver.RunUntil(condition, 10 * kSecond));
    return driver.frame();
}

// A built battle whose set-up has run its course: the list can be rebuilt at will.
std::unique_ptr<BattleDriver> SettledBattle() {
    auto driver = std::make_unique<BattleDriver>(BattleContext{}, 1);
    driver->Load();
    driver->Run(3 * kSecond);
    return driver;
}

// Each case rebuilds the list on the same manager, and the expected sizes do not add up from one
// case to the next, so a build has to start from an empty list and a zero total.
TEST(MgrEnermyLists, TheLevelWindowKeepsRowsInTableOrderWithTheSumOfTheirWeights) {
    std::unique_ptr<BattleDriver> driver = SettledBattle();
    MgrEnermy& enemies = *driver->enemies();
    struct Case {
        int32_t mapID;
        bool hell;
        int32_t level;
        std::size_t entries;
        int32_t total;
    };
    // On map 101, going from level 4 to level 5 lets in three more rows worth 400, which pins the
    // lower bound as inclusive. Map 102 at level 5 has the same 29 rows but a total of 6870, so
    // only the sum tells the two tables apart. Level 0 and maps without rows must give an empty
    // list and a total of 0.
    const Case cases[] = {
        {101, false, 1, 26, 6300}, {101, false, 4, 26, 6300},     {101, false, 5, 29, 6700},
        {102, false, 5, 29, 6870}, {101, false, 100, 44, 8200},   {101, true, 1, 36, 6100},
        {103, true, 1, 36, 6340},  {104, false, 1000, 80, 11870}, {101, true, 740, 80, 11760},
        {101, false, 0, 0, 0},     {105, false, 10, 0, 0},        {207, false, 10, 0, 0},
        {400, false, 10, 0, 0},    {99, false, 10, 0, 0},
    };
    for (const Case& c : cases) {
        // The build takes the mode and the level from the manager's fields, so both must be set
        // before the call; only the map is passed in.
        enemies.bHellMode = c.hell;
        enemies.level = c.level;
        enemies.BuildMapEnermyList(c.mapID);
        EXPECT_EQ(enemies.listEnermyData.size(), c.entries)
            << c.mapID << " level " << c.level << " hell " << c.hell;
        EXPECT_EQ(enemies.totalRate, c.total) << c.mapID << " level " << c.level;
    }
    enemies.bHellMode = false;
    enemies.level = 100;
    enemies.BuildMapEnermyList(101);
    const MapEnermyData& first = enemies.listEnermyData.front();
    EXPECT_EQ(first.mapID, 101);
    EXPECT_EQ(first.enermyID, 1001);
    EXPECT_EQ(first.levelMin, 1);
    // An upper bound of -1 means no limit: this row starts at level 1 and is still listed at level
    // 100.
    EXPECT_EQ(first.levelMax, -1);
    // The rate range is inclusive at both ends, so 1 to 280 holds exactly the row's weight of 280.
    EXPECT_EQ(first.rateMin, 1);
    EXPECT_EQ(first.rateMax, 280);
    EXPECT_EQ(first.rate, 280);
    EXPECT_EQ(first.templateName, "Enermy 00_00 Man");
    EXPECT_EQ(enemies.listEnermyData.back().enermyID, 4013);
    EXPECT_EQ(enemies.listEnermyData.back().templateName, "Enermy 03_01 Bear");
}

// The rows belong to table instances shared by the whole process, so the bound written for map 201
// stays in place for whatever builds from that table afterwards.
TEST(MgrEnermyLists, ZonesTwoAndThreeWriteTheirUpperBoundIntoTheSharedRowsZoneOneOnlyReads) {
    std::unique_ptr<BattleDriver> driver = SettledBattle();
    MgrEnermy& enemies = *driver->enemies();
    enemies.bHellMode = false;
    enemies.level = 1;
    enemies.BuildMapEnermyList(101);
    enemies.BuildMapEnermyList(201);
    EXPECT_GE(enemies.listEnermyData.size(), 39u);
    EXPECT_EQ(enemies.listEnermyData.front().levelMax, 999999999);
    // The whole table is checked, not just the listed rows, so a row outside the level window must
    // carry the written bound too.
    for (const MapEnermyRow& row : map_201::Instance().Rows) {
        EXPECT_EQ(row._level_max, 999999999);
    }
    for (const MapEnermyRow& row : map_101::Instance().Rows) {
        EXPECT_EQ(row._level_max, -1);
    }
    // This is a copy, since the next build refills the manager's own list. That second build reads
    // bounds that are already 999999999 instead of the table's initial ones and must select the
    // same rows.
    const std::vector<MapEnermyData> first = enemies.listEnermyData;
    enemies.BuildMapEnermyList(201);
    ASSERT_EQ(enemies.listEnermyData.size(), first.size()) << "the written bound keeps the same rows";
    EXPECT_EQ(enemies.listEnermyData.back().enermyID, first.back().enermyID);
}

// The list is filled by hand here, so the expected sums depend on no table.
TEST(MgrEnermyLists, FliesNeverEnterAndThePickWalksTheRunningSums) {
    std::unique_ptr<BattleDriver> driver = SettledBattle();
    MgrEnermy& enemies = *driver->enemies();
    enemies.listEnermyData.clear();
    enemies.totalRate = 0;
    for (const int32_t fly : {1991, 1992, 1993}) {
        // Each fly carries a weight of 500. If one got in, the total would exceed the 560 that the
        // two later rows give as 280 + 280.
        enemies.AddEnermyData(MapEnermyData{101, fly, 1, -1, 1, 500, 500, "Enermy 00_99 Fly"});
    }
    enemies.AddEnermyData(MapEnermyData{101, 1001, 1, -1, 1, 280, 280, "Enermy 00_00 Man"});
    enemies.AddEnermyData(MapEnermyData{101, 1002, 1, -1, 281, 560, 280, "Enermy 00_00 Man"});
    EXPECT_EQ(enemies.listEnermyData.size(), 2u);
    EXPECT_EQ(enemies.totalRate, 560);
    struct Case {
        int32_t draw;
        int32_t id;  // 0: none
    };
    // The draws sit on the edges of the running sums 280 and 560. A draw of 280 still belongs to
    // the first row, 281 passes on to the second, and 560 is the last that finds one. Zero,
    // negative numbers and 561 pick nothing, so a usable draw runs from 1 to the total.
    for (const Case c : {Case{0, 0}, Case{-3, 0}, Case{1, 1001}, Case{280, 1001}, Case{281, 1002},
                         Case{559, 1002}, Case{560, 1002}, Case{561, 0}}) {
        const std::optional<MapEnermyData> picked = enemies.FindMapEnermyData(c.draw);
        EXPECT_EQ(picked ? picked->enermyID : 0, c.id) << c.draw;
    }
    // The bear ids run from 4011 to 4019 with both ends included; the neighbours 4010 and 4020 are
    // not bears.
    EXPECT_TRUE(MgrEnermy::CheckBearEnermy(4011));
    EXPECT_TRUE(MgrEnermy::CheckBearEnermy(4019));
    EXPECT_FALSE(MgrEnermy::CheckBearEnermy(4010));
    EXPECT_FALSE(MgrEnermy::CheckBearEnermy(4020));
}

// Registration keeps two records: listTemplate holds the names already handled, and the pool holds
// items for those whose template was found. The counts below show where the two differ.
TEST(MgrEnermyRegistration, EachNameOnceWithTheFlyAfterABearAndEffectsFromTheirResource) {
    std::unique_ptr<BattleDriver> driver = SettledBattle();
    platform::TemplateRegistry& templates = driver->engine().templates();
    auto unit = [](platform::GameObject& root) { root.AddComponent<CtrEnermy>(); };
    for (const char* path : {"Enermy/Enermy 00_00 Man", "Enermy/Enermy 03_01 Bear", "Enermy/Enermy 00_99 Fly",
                             "Effect/text_test"}) {
        templates.Register(path, unit);
    }
    MgrEnermy& enemies = *driver->enemies();
    PoolingSystem& pool = *PoolingSystem::Instance();
    // Names recorded by the battle's own set-up would be taken as already handled, so the record
    // is emptied before the three templates are offered.
    enemies.listTemplate.clear();
    enemies.templateEnermys = {
        {"Enermy/Enermy 00_00 Man"}, {"Enermy/Enermy 03_01 Bear"}, {"Enermy/Enermy 00_99 Fly"}};
    // Four rows share two template names, so two items are expected from them. The third is the
    // fly, which no row names and which follows the first bear.
    enemies.listEnermyData = {
        {101, 1001, 1, -1, 0, 0, 10, "Enermy 00_00 Man"},
        {101, 4011, 1, -1, 0, 0, 10, "Enermy 03_01 Bear"},
        {101, 1002, 1, -1, 0, 0, 10, "Enermy 00_00 Man"},
        {101, 4012, 1, -1, 0, 0, 10, "Enermy 03_01 Bear"},
    };
    const std::size_t before = pool.poolingItems.size();
    enemies.SetEnermyItemsFromList();
    EXPECT_EQ(enemies.listTemplate,
              (std::vector<std::string>{"Enermy 00_00 Man", "Enermy 03_01 Bear", "Enermy 00_99 Fly"}));
    ASSERT_EQ(pool.poolingItems.size(), before + 3);
    // Pool items are appended in the order of registration, so the bear, second by name, sits at
    // before + 1. The same index leads to its copies in pooledItems.
    EXPECT_EQ(pool.poolingItems[before + 1].template_.path, "Enermy/Enermy 03_01 Bear");
    EXPECT_EQ(pool.poolingItems[before + 1].amount, 1);
    EXPECT_EQ(pool.pooledItems[before + 1].size(), 1u) << "one copy made at once";

    // The three names already recorded are skipped and the others have no entry in
    // templateEnermys, so the record grows to 21 while the pool stays as it is.
    enemies.SetEnermyItemsAll();
    EXPECT_EQ(enemies.listTemplate.size(), 21u);
    EXPECT_EQ(pool.poolingItems.size(), before + 3) << "names without a template are only recorded";

    platform::LogCapture capture;
    // Three calls add two names to the record, taking it from 21 to 23, but just one pool item:
    // the missing resource is logged as an error and the repeated name is ignored.
    enemies.AddEffectItem("text_missing");
    enemies.AddEffectItem("text_test");
    enemies.AddEffectItem("text_test");
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "Effect/text_missing"));
    ASSERT_EQ(pool.poolingItems.size(), before + 4);
    EXPECT_EQ(pool.poolingItems.back().template_.path, "Effect/text_test");
    EXPECT_EQ(enemies.listTemplate.size(), 23u);
    // The streak banners are the battle's own resources.
    enemies.AddEffectItem("text_doublekill");
    EXPECT_EQ(pool.poolingItems.back().template_.path, "Effect/text_doublekill");
}

// The roll takes three draws in a fixed order: the side, the longest interval, then the weather.
// The interval depends on the side draw too: 0.9 gives 0.5 s after a side draw of 0.96, but 1.5 s
// after 0.2.
TEST(MgrEnermySpawnRoll, SideIntervalAndWeatherFollowTheirTablesInDrawOrder) {
    ScriptedBattle battle(BattleContext{});
    BattleDriver& driver = *battle.driver;
    driver.Load();
    driver.Run(3 * kSecond);
    MgrEnermy& enemies = *driver.enemies();
    struct Case {
        float r1, r2, r3;
        int32_t mapID;
        float side, longest;
        bool fog, night, rain;
    };
    // The weather draw also depends on the map. On map 101, 0.51 brings rain and 0.93 brings night
    // with rain, while 0.6 on map 205 brings nothing and 0.95 on map 305 brings night alone.
    const Case cases[] = {
        {0.96f, 0.9f, 0.f, 101, 0.f, 0.5f, false, false, false},
        {0.2f, 0.9f, 0.51f, 101, 0.5f, 1.5f, false, false, true},
        {0.3f, 0.5f, 0.66f, 101, 0.6f, 2.7f, true, false, false},
        {0.85f, 0.7f, 0.76f, 101, 0.1f, 1.f, true, false, true},
        {0.9f, 0.95f, 0.86f, 101, 1.f, 1.f, false, true, false},
        {0.949f, 0.69f, 0.93f, 101, 1.f, 2.7f, false, true, true},
        {0.7f, 1.f, 1.f, 102, 0.8f, 1.5f, false, true, false},
        {0.1f, 0.8f, 0.95f, 305, 0.5f, 1.5f, false, true, false},
        {0.55f, 0.8f, 0.6f, 205, 0.7f, 1.5f, false, false, false},
    };
    for (const Case& c : cases) {
        enemies.mapID = c.mapID;
        // Planted before the roll and compared after it, since the roll must leave the shortest
        // interval alone.
        enemies.minSpawnTiem = 0.25f;
        // No frame runs between queueing and the roll, so nothing else in the battle can use up
        // one of the three values.
        battle.random->QueueValue01({c.r1, c.r2, c.r3});
        enemies.SetSearchMapSpawnData();
        EXPECT_FLOAT_EQ(enemies.rateLeftSpawn, c.side) << c.r1;
        EXPECT_FLOAT_EQ(enemies.maxSpawnTime, c.longest) << c.r1 << " " << c.r2;
        EXPECT_FLOAT_EQ(enemies.minSpawnTiem, 0.25f);
        EXPECT_EQ(Active(enemies.objFog), c.fog) << c.r3;
        EXPECT_EQ(Active(enemies.objNight), c.night) << c.r3;
        EXPECT_EQ(Active(enemies.objRain), c.rain) << c.r3 << " map " << c.mapID;
    }
}

TEST(MgrEnermyHealthFloor, ByWeaponTypeRaisedByTheSkillAndKeptForAnUnknownType) {
    BattleContext context;
    context.skills = {SkillData(1101, 0.5f, 0.f, 0.f)};
    std::unique_ptr<BattleDriver> driver = std::make_unique<BattleDriver>(context, 1);
    driver->Load();
    driver->Run(3 * kSecond);
    MgrEnermy& enemies = *driver->enemies();
    const float damage = World::Instance()->currentPlayerInfo->GetPlayerDamage();
    // With zero damage, every expected floor would be 0 and the comparisons could not tell the
    // multiples apart.
    ASSERT_GT(damage, 0.f);
    struct Case {
        int32_t type;
        float multiple;
    };
    for (const Case c : {Case{0, 3.f}, Case{1, 2.f}, Case{2, 3.f}, Case{3, 3.f}}) {
        enemies.SetMinHp(c.type);
        EXPECT_FLOAT_EQ(enemies.hpMin, c.multiple * damage * 1.5f) << c.type;
    }
    // The 7 is a marker: types 4 and -1 have no multiple and must leave the previous floor in
    // place instead of resetting it.
    enemies.hpMin = 7.f;
    enemies.SetMinHp(4);
    enemies.SetMinHp(-1);
    EXPECT_FLOAT_EQ(enemies.hpMin, 7.f);
    // The skills are looked up on each call, so with the list emptied the next floor loses the
    // factor of 1.5 at once.
    MgrSkill::Instance()->skillDatas.clear();
    enemies.SetMinHp(1);
    EXPECT_FLOAT_EQ(enemies.hpMin, 2.f * damage);
}

TEST(MgrEnermySearch, LevelQuotaSizeClassListAndTheCountdownWithItsEffect) {
    struct Case {
        int32_t mapID;
        bool boss;
        bool help;
        int32_t level;
        int32_t quota;
        int32_t sizeLevel;
        float entryX;
        std::size_t entries;  // 0: not checked
        float seconds;
        const char* sound;  // null: none
    };
    // The quota rises with the level, from 20 at level 10 to 30 at 25 and 40 at 55. The size class
    // sets the entry points on both sides, 8 for class 0 and 12.5 for class 4. A boss map gets 120
    // s instead of 99.9 s, and on map 101 being the boss moves the size class from 0 to 1.
    const Case cases[] = {
        // Day 10 on map 101: the plain table's 26 common zombies and five special enemies.
        {101, false, false, 10, 20, 0, 8.f, 31, 99.9f, nullptr},
        // The boss map is rolled and listed as an ordinary battle, then hell mode widens it.
        {101, true, false, 10, 20, 1, 9.5f, 31, 120.f, "play_explore_sfx_warning"},
        {102, false, true, 10, 20, 0, 8.f, 0, 99.9f, "play_explore_sfx_project_survivor"},
        {201, false, false, 25, 30, 1, 9.5f, 0, 99.9f, nullptr},
        {305, true, false, 55, 40, 4, 12.5f, 0, 120.f, "play_explore_sfx_warning"},
    };
    for (const Case& c : cases) {
        BattleContext context;
        context.mapID = c.mapID;
        ScriptedBattle battle(context);
        BattleDriver& driver = *battle.driver;
        // These are set once the driver exists but before Load, as the set-up compares them with
        // the battle's map in its first frame. A value of -1 matches no map.
        MgrData::Instance()->mapIdBoss = c.boss ? c.mapID : -1;
        MgrData::Instance()->mapIdHelp = c.help ? c.mapID : -1;
        // The first two draws become the side rate 0.5 and the longest interval 1.5 checked below.
        // The 0.25 queued next is the wait before the countdown.
        battle.random->QueueValue01({0.2f, 0.9f, 0.5f});
        battle.random->QueueRangeFloat({0.25f});
        driver.Load();
        driver.Run(1);
        MgrEnermy& enemies = *driver.enemies();
        EXPECT_EQ(enemies.level, c.level) << c.mapID;
        EXPECT_EQ(enemies.totalCountEnermy, c.quota);
        EXPECT_EQ(enemies.bHellMode, c.boss);
        EXPECT_EQ(enemies.mapSizeLevel, c.sizeLevel) << c.mapID;
        EXPECT_FLOAT_EQ(enemies.posX_Left, -c.entryX);
        EXPECT_FLOAT_EQ(enemies.posX_Right, c.entryX);
        for (std::size_t k = 0; k < enemies.objNavs.size(); ++k) {
            EXPECT_EQ(Active(enemies.objNavs[k]), static_cast<int32_t>(k) == c.sizeLevel) << k;
        }
        EXPECT_FALSE(Active(enemies.objNavArcade));
        EXPECT_FLOAT_EQ(enemies.rateLeftSpawn, 0.5f);
        EXPECT_FLOAT_EQ(enemies.maxSpawnTime, 1.5f);
        if (c.entries != 0) {
            EXPECT_EQ(enemies.listEnermyData.size(), c.entries);
        }
        EXPECT_GT(enemies.hpMin, 0.f);
        // A planted count makes the reset visible. One frame has run already, so after 29 more the
        // 0.5 s wait is still open, and the following frame clears the count and registers the
        // templates.
        enemies.countEnermy = 4;
        driver.Run(29);
        EXPECT_EQ(enemies.countEnermy, 4) << "cleared after 0.5 s";
        EXPECT_TRUE(enemies.listTemplate.empty());
        driver.Run(1);
        EXPECT_EQ(enemies.countEnermy, 0);
        EXPECT_FALSE(enemies.listTemplate.empty());

        // Frame 46 is the first frame plus 30 for the 0.5 s and 15 for the drawn 0.25 s.
        const std::int64_t countdown = FrameWhen(driver, [&driver] { return driver.countdown()->bStart; });
        EXPECT_EQ(countdown, 46) << "0.5 s and the drawn 0.25 s";
        EXPECT_FLOAT_EQ(driver.countdown()->totalTime, c.seconds);
        EXPECT_TRUE(enemies.ctrPlayer.alive());
        EXPECT_TRUE(driver.game()->objNormalUI[0]->activeSelf()) << "the game play is on";
        EXPECT_EQ(Active(enemies.objEffectWarning), c.boss);
        EXPECT_EQ(Active(enemies.objEffectHelpMap), c.help);
        // The shared prefix is counted first, so a second sound of this family would fail the test
        // even when the expected one is played.
        EXPECT_EQ(driver.Lines("sound play_explore").size(), c.sound != nullptr ? 1u : 0u);
        if (c.sound != nullptr) {
            EXPECT_EQ(driver.Lines(std::string("sound ") + c.sound).size(), 1u);
        }
        // Together with the single frame after the check, this makes 150 frames, or 2.5 s, so the
        // effect must last right up to the final frame.
        driver.Run(149);
        EXPECT_EQ(Active(enemies.objEffectWarning) || Active(enemies.objEffectHelpMap), c.boss || c.help);
        driver.Run(1);
        EXPECT_FALSE(Active(enemies.objEffectWarning)) << "off 2.5 s later";
        EXPECT_FALSE(Active(enemies.objEffectHelpMap));
    }
}

TEST(MgrEnermySearch, GuidedFightsTakeTheirTablesValuesAndStepFifteenWaitsForTheTutorialHand) {
    struct Case {
        int32_t step;
        float longest, side, shortest;
        bool night;
        int32_t quota;
    };
    const Case cases[] = {
        {5, 3.f, 0.f, 1.f, false, 10},
        {10, 3.f, 0.5f, 1.f, true, 13},
        {15, 0.5f, 1.f, 0.1f, false, 40},
    };
    for (const Case& c : cases) {
        BattleContext context;
        context.tutorialStep = c.step;
        context.day = 2;
        ScriptedBattle battle(context);
        BattleDriver& driver = *battle.driver;
        // The map is the help map in all three cases, so steps 5 and 10 show that the guided fight
        // holds the effect back, while step 15 lets it appear.
        MgrData::Instance()->mapIdHelp = 101;
        // These values are bait: a spawn roll would consume them, so finding three still pending
        // shows that the settings came from the guided table.
        battle.random->QueueValue01({0.99f, 0.99f, 0.99f});
        driver.Load();
        driver.Run(1);
        MgrEnermy& enemies = *driver.enemies();
        EXPECT_EQ(battle.random->pending(), 3u) << "no spawn roll";
        EXPECT_FLOAT_EQ(enemies.maxSpawnTime, c.longest) << c.step;
        EXPECT_FLOAT_EQ(enemies.rateLeftSpawn, c.side);
        EXPECT_FLOAT_EQ(enemies.minSpawnTiem, c.shortest);
        EXPECT_FALSE(Active(enemies.objFog));
        EXPECT_EQ(Active(enemies.objNight), c.night);
        EXPECT_FALSE(Active(enemies.objRain));
        EXPECT_EQ(enemies.totalCountEnermy, c.quota);
        EXPECT_EQ(enemies.level, 2);
        EXPECT_EQ(enemies.listEnermyData.size(), 26u);
        // The templates are registered at the end of the 0.5 s wait, which makes the filled list a
        // marker for that moment. The 61 frames that follow leave time for the drawn wait before
        // the countdown.
        ASSERT_TRUE(driver.RunUntil([&enemies] { return !enemies.listTemplate.empty(); }));
        driver.Run(kSecond + 1);
        CountDown& countdown = *driver.countdown();
        EXPECT_FLOAT_EQ(countdown.totalTime, 99.9f);
        if (c.step == 15) {
            EXPECT_FALSE(countdown.bStart) << "paused until the tutorial hand";
            // The time has been set but has not begun to run down, which separates a paused
            // countdown from one that was never prepared.
            EXPECT_FLOAT_EQ(countdown.timeLeft, 99.9f);
            EXPECT_FALSE(enemies.ctrPlayer.alive()) << "no spawning begins";
            EXPECT_TRUE(Active(enemies.objEffectHelpMap));
            EXPECT_EQ(driver.Lines("sound play_explore_sfx_project_survivor").size(), 1u);
        } else {
            EXPECT_TRUE(countdown.bStart);
            EXPECT_TRUE(enemies.ctrPlayer.alive());
            EXPECT_FALSE(Active(enemies.objEffectHelpMap)) << "the guided fights keep it off";
            EXPECT_TRUE(driver.Lines("sound play_explore").empty());
        }
    }
}

TEST(MgrEnermyStage, LevelFormulaResetCountersAndTheBossMapsHellTableFromTheFirstWave) {
    struct Case {
        int32_t mapNumber, stageNumber, difficulty;
        bool boss;
        int32_t level;
        std::size_t entries;
    };
    // An entries value of 0 means the list size is not checked. At level 1 the boss flag alone
    // changes the list from 26 rows to the 36 of the hell table, whereas a search battle on the
    // boss map is listed from the ordinary one.
    const Case cases[] = {
        {1, 0, 0, false, 1, 26},
        {1, 0, 0, true, 1, 36},
        {2, 3, 1, false, 564, 0},
        {1, 9, 2, false, 1100, 80},
    };
    for (const Case& c : cases) {
        BattleContext context;
        context.mode = BattleMode_Type::StageMode;
        context.mapNumber = c.mapNumber;
        context.stageNumber = c.stageNumber;
        context.stageLevel = c.difficulty;
        ScriptedBattle battle(context);
        BattleDriver& driver = *battle.driver;
        MgrData& data = *MgrData::Instance();
        data.mapIdBoss = c.boss ? 101 : -1;
        // The counters start away from zero so that the reset can be seen.
        data.stageMode_Wave = 2;
        data.stageMode_KillCount = 9;
        // Set before subscribing: the subscriber receives the current 7 at once and then the 0
        // from the reset, which gives the expected sequence 7, 0. Writing the field without
        // notifying would leave out the 0.
        data.stageMode_VeelkrastCount(7);
        std::vector<int32_t> seen;
        platform::Subscription watch =
            data.StageMode_VelkrastCount().Subscribe([&seen](int32_t value) { seen.push_back(value); });
        battle.random->QueueRangeFloat({0.5f});
        driver.Load();
        driver.Run(1);
        MgrEnermy& enemies = *driver.enemies();
        EXPECT_EQ(enemies.level, c.level) << c.mapNumber << "/" << c.stageNumber << "/" << c.difficulty;
        EXPECT_EQ(data.stageMode_Wave, 0);
        EXPECT_EQ(data.stageMode_KillCount, 0);
        EXPECT_EQ(seen, (std::vector<int32_t>{7, 0})) << "through the setter";
        EXPECT_EQ(enemies.totalCountEnermy, 20);
        EXPECT_EQ(enemies.bHellMode, c.boss);
        if (c.entries != 0) {
            EXPECT_EQ(enemies.listEnermyData.size(), c.entries);
        }
        const std::int64_t countdown = FrameWhen(driver, [&driver] { return driver.countdown()->bStart; });
        // One frame, 30 for the fixed 0.5 s and 30 for the queued 0.5 s make 61.
        EXPECT_EQ(countdown, 61);
        EXPECT_FLOAT_EQ(driver.countdown()->totalTime, 180.f);
        EXPECT_EQ(enemies.listTemplate.size(), 21u);
        EXPECT_TRUE(enemies.ctrPlayer.alive());
    }
}

TEST(MgrEnermyArcade, WidestClassAllTemplatesWithTheStreakTextsAndTwoSecondsMoreForTheGuide) {
    // The two scores lie on either side of the limit for the guide: up to 14 it is shown, from 15
    // on it is skipped.
    for (const int32_t best : {14, 15}) {
        BattleContext context;
        context.mode = BattleMode_Type::ArcadeMode;
        context.arcadeBestScore = best;
        BattleDriver driver(context, 1);
        driver.Load();
        driver.Run(1);
        MgrEnermy& enemies = *driver.enemies();
        EXPECT_TRUE(enemies.bArcadeMode);
        EXPECT_EQ(enemies.mapSizeLevel, 4);
        EXPECT_FLOAT_EQ(enemies.posX_Right, 12.5f);
        EXPECT_TRUE(Active(enemies.objNavArcade));
        // Arcade has a navigation object of its own, so the one for size class 4 stays off
        // although that class is in use.
        EXPECT_FALSE(Active(enemies.objNavs[4]));
        const std::int64_t begun = FrameWhen(driver, [&enemies] { return enemies.ctrPlayer.alive(); });
        // Spawning begins at frame 31, after the first frame and 0.5 s. The guide adds 2 s, or 120
        // frames, which gives 151.
        EXPECT_EQ(begun, best <= 14 ? 151 : 31) << best;
        // The 21 enemy names are followed by the five streak texts, hence 26 with a text in last
        // place.
        EXPECT_EQ(enemies.listTemplate.size(), 26u);
        EXPECT_EQ(enemies.listTemplate.back(), "Text_Legend");
        EXPECT_FLOAT_EQ(enemies.hpMin, 0.f);
        EXPECT_FALSE(driver.countdown()->bStart) << "no countdown";
        EXPECT_EQ(enemies.level, 0) << "the set-up sets none; the loop's first pass takes 0 placements";
    }
}

TEST(MgrEnermyStartUp, TheTestSwitchPlacesItsTemplateBeforeTheModesSetUp) {
    BattleDriver driver(BattleContext{}, 1);
    driver.engine().templates().Register("Enermy/Enermy 03_01 Bear", [](platform::GameObject& root) {
        root.AddComponent<CtrEnermy>().id = 4012;
    });
    // The fields are set when the scene has loaded, which is after the manager exists but before
    // its start-up routine reads the test switch. Setting them after Load would be too late.
    platform::Subscription configure = driver.engine().sceneLoaded().Subscribe([](platform::Scene&) {
        MgrEnermy& enemies = *MgrEnermy::Instance();
        enemies.bTest = true;
        enemies.testTemplateName = "Enermy 03_01 Bear";
        enemies.templateEnermys = {{"Enermy/Enermy 03_01 Bear"}};
        // The limit on the map is also the number of test units placed, as the count of 3 below
        // shows.
        enemies.maxCountEnermyOnMap = 3;
    });
    driver.Load();
    driver.Run(1);
    MgrEnermy& enemies = *driver.enemies();
    EXPECT_EQ(enemies.level, 1) << "no set-up yet";
    driver.Run(24);
    EXPECT_EQ(enemies.countEnermy, 3);
    ASSERT_EQ(enemies.listEnermy.size(), 3u);
    for (const platform::Ref<CtrEnermy>& enemy : enemies.listEnermy) {
        EXPECT_EQ(enemy->id, 4012);
        EXPECT_EQ(enemy->level, 1);
        EXPECT_FLOAT_EQ(enemy->minHealth, 0.f);
        EXPECT_EQ(enemy->transform().position(), platform::Vector3::zero());
    }
    // The bear brings the fly's name along here as well, although no template was supplied for it.
    EXPECT_EQ(enemies.listTemplate, (std::vector<std::string>{"Enermy 03_01 Bear", "Enermy 00_99 Fly"}));
    EXPECT_TRUE(driver.game()->objNormalUI[0]->activeSelf());
    EXPECT_EQ(enemies.level, 10) << "the search set-up follows";
}

// A routine that notes each of its steps, a frame apart.
platform::Routine Steps(std::vector<std::string>* log, std::string name) {
    for (int step = 0; step < 3; ++step) {
        log->push_back(name + std::to_string(step));
        // A wait of zero seconds still gives up control until a later frame, so the steps do not
        // all run at once.
        co_await platform::WaitForSeconds(0.f);
    }
}

TEST(MgrEnermyStartUp, StartingIntoAHandleStopsTheRoutineItHeld) {
    std::unique_ptr<BattleDriver> driver = SettledBattle();
    MgrEnermy& enemies = *driver->enemies();
    std::vector<std::string> log;
    platform::RoutineHandle handle;
    enemies.StartSpawnRoutine(Steps(&log, "a"), handle);
    driver->Run(1);
    // Copied now, because the second start overwrites the handle passed by reference.
    const platform::RoutineHandle first = handle;
    enemies.StartSpawnRoutine(Steps(&log, "b"), handle);
    EXPECT_NE(handle.id, first.id);
    driver->Run(5);
    // Routine a gets two steps in before it is replaced, and its missing a2 shows that it was
    // stopped. Routine b has time for its three steps within the five frames.
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "a1", "b0", "b1", "b2"}));
}

}  // namespace
}  // namespace campz::test
