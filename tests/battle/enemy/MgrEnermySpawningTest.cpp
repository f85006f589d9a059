/*
 * Plays whole battles in search, stage and arcade mode and checks how the enemy manager places,
 * counts, sorts and hides its units and when it decides a clear. The driver logs each placement
 * with its time, id, side and level, and the helpers turn those lines into times and counts. Many
 * tests queue random draws in the order the battle takes them, so a draw added or moved in the
 * battle shifts the queued values after it. Others overwrite public fields of the manager between
 * frames to reach a late state at once. Times in the log are in seconds, while the driver runs in
 * frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/camera/SmoothFollowCamera2D.h"
#include "battle/enemy/CtrEnermy.h"
#include "battle/enemy/MgrEnermy.h"
#include "battle/game/CountDown.h"
#include "battle/game/CtrGame.h"
#include "battle/hud/ViewPlayer_Arcade.h"
#include "battle/map/CtrMap.h"
#include "battle/player/CtrPlayer.h"
#include "battle/player/CtrPlayerAttack.h"
#include "game_state/data/MgrData.h"
#include "game_state/skills/MgrSkill.h"
#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/random/ScriptedRandom.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "tables/enermy.h"
#include "tables/spawn/map_101.h"
#include "tables/spawn/map_101_hell.h"
#include "tests/support/BattleDriver.h"

namespace campz::test {
namespace {

// The driver counts in frames, so a duration in seconds is multiplied by this; kFrame is the same
// step in seconds and serves as the tolerance for logged times.
constexpr int kSecond = 60;
constexpr double kFrame = 1.0 / 60.0;

// The time of each placement the driver logged, in order.
std::vector<double> PlacementTimes(const BattleDriver& driver) {
    std::vector<double> times;
    for (const std::string& line : driver.Lines("place t=")) {
        // Skips the two characters of the mark; stod then reads up to the first character that is
        // no part of the number.
        times.push_back(std::stod(line.substr(line.find("t=") + 2)));
    }
    return times;
}

int Count(const BattleDriver& driver, const std::string& text) {
    return static_cast<int>(driver.Lines(text).size());
}

// The weight of map 101's rows whose window holds the level, flies left out.
int32_t WeightAt(const std::vector<MapEnermyRow>& rows, int32_t level) {
    int32_t total = 0;
    for (const MapEnermyRow& row : rows) {
        // A maximum of -1 leaves the window open upwards.
        const bool open = row._level_max == -1 || level <= row._level_max;
        // Ids 1991 to 1993 add no weight, so a total that counted them would not match the
        // manager's.
        if (row._level_min <= level && open && (row._enermy_id < 1991 || row._enermy_id > 1993)) {
            total += row._rate;
        }
    }
    return total;
}

// The position of the kind's row in the enemy table (the arcade's draw).
int32_t RowIndex(int32_t id) {
    const std::vector<enermyRow>& rows = enermy::Instance().Rows;
    const auto found =
        std::find_if(rows.begin(), rows.end(), [id](const enermyRow& r) { return r._id == id; });
    // ASSERT needs a function returning void, so a missing id is reported here and the function
    // still returns, with an index one past the last row.
    EXPECT_NE(found, rows.end()) << id;
    return static_cast<int32_t>(found - rows.begin());
}

// The units of the list, held still so that only the test moves them.
std::vector<CtrEnermy*> HeldStill(MgrEnermy& enemies) {
    std::vector<CtrEnermy*> units;
    for (const platform::Ref<CtrEnermy>& ref : enemies.listEnermy) {
        if (CtrEnermy* unit = ref.get()) {
            if (unit->agent.alive()) {
                // Both movers have to stop: the agent walks the unit, and the invoked tick would
                // give it a new destination.
                unit->agent->enabled(false);
            }
            unit->CancelInvoke();
            units.push_back(unit);
        }
    }
    return units;
}

bool Active(const platform::Ref<platform::GameObject>& object) {
    return object.alive() && object->activeSelf();
}

// Kills whatever lives whenever the battle has placed all it will, until the condition holds.
bool FightUntil(BattleDriver& driver, const std::function<bool()>& condition, int maxFrames = 200 * kSecond) {
    return driver.RunUntil(
        [&] {
            // Waiting for three living units, or for the quota, leaves the manager time to go on
            // placing between the kills. The condition is looked at after the kills of the same
            // frame.
            if (driver.enemies()->GetCurrentEnermyCount() >= 3 ||
                driver.enemies()->countEnermy >= driver.enemies()->totalCountEnermy) {
                driver.KillAllEnemies();
            }
            return condition();
        },
        maxFrames);
}

TEST(MgrEnermySpawning, ASearchBattlePlacesItsQuotaPacedByTheDrawsAndClearsAtTheLastKillOnly) {
    BattleContext context;  // map 101: a quota of 20
    // Armour to outlast the placing: the units reach the survivor and hit.
    context.itemSlots = {0, -1, -1};
    context.levelArmor = 100000;
    ScriptedBattle battle(context, 7);
    BattleDriver& driver = *battle.driver;
    // The set-up's wait, then per pass the height, the placed unit's pause between groans and the wait
    // after the placement.
    battle.random->QueueRangeFloat({0.5f, -1.f, 1.25f, 0.3f, -1.f, 1.25f, 1.2f, -1.f, 1.25f, 2.f});
    driver.Load();
    ASSERT_TRUE(driver.RunUntil([&] { return PlacementTimes(driver).size() == 4; }, 10 * kSecond));
    const std::vector<double> times = PlacementTimes(driver);
    const double waits[] = {0.3, 1.2, 2.0};
    for (std::size_t i = 0; i < 3; ++i) {
        // Each gap is the drawn wait plus 0.1 s that every pass takes before it places, so the
        // three gaps are 0.4, 1.3 and 2.1 s.
        EXPECT_NEAR(times[i + 1] - times[i], 0.1 + waits[i], 1.5 * kFrame) << "placement " << i + 1;
    }
    MgrEnermy& enemies = *driver.enemies();
    ASSERT_TRUE(driver.RunUntil([&] { return enemies.countEnermy == 20; }, 120 * kSecond));
    // Ten more seconds are far longer than the waits between placements, so a unit beyond the
    // quota would show up.
    driver.Run(10 * kSecond);
    EXPECT_EQ(enemies.countEnermy, 20) << "exactly the quota";
    EXPECT_EQ(Count(driver, "place t="), 20);

    // Outside units count but never clear; the quota met with units left clears nothing.
    platform::LogCapture capture;
    // A null unit stands for one that is not in the list. It raises the kill count to 1, and the
    // 18 kills after it bring that to 19.
    enemies.KillEnermy(nullptr);
    for (int i = 0; i < 18; ++i) {
        ASSERT_TRUE(driver.KillEnemy(0));
    }
    EXPECT_EQ(enemies.countEnermyKill, 19);
    EXPECT_EQ(driver.world().countEnermyKill, 0) << "not booked yet";
    EXPECT_TRUE(driver.countdown()->bStart);
    // The count now reaches the quota of 20, but one of the twenty placed units is still alive
    // because the null kill was counted too. The clear needs the list empty as well.
    ASSERT_TRUE(driver.KillEnemy(0));
    EXPECT_FALSE(driver.game()->bVictoryDecided) << "one unit still alive";
    EXPECT_EQ(enemies.listEnermy.size(), 1u);
    ASSERT_TRUE(driver.KillEnemy(0));
    EXPECT_FALSE(driver.countdown()->bStart) << "the countdown stops at the clear";
    EXPECT_TRUE(driver.game()->bVictoryDecided);
    // Twenty placed units and the null kill. The total is booked into the world at the clear, not
    // kill by kill.
    EXPECT_EQ(driver.world().countEnermyKill, 21);
    const std::int64_t cleared = driver.frame();
    // A fly's later kill books nothing more.
    enemies.KillEnermy(nullptr);
    ASSERT_TRUE(driver.RunUntilLogged("analytics stage_clear", 5 * kSecond));
    const std::string line = driver.Lines("analytics stage_clear").front();
    // The line starts with its frame number, so the difference is the 2 s delay in frames.
    EXPECT_NEAR(std::stoll(line) - cleared, 2 * kSecond, 2);
    EXPECT_EQ(Count(driver, "analytics stage_clear"), 1);
    EXPECT_EQ(driver.world().countEnermyKill, 21) << "booked once";
}

TEST(MgrEnermySpawning, AtTheCapNoPassBeginsAndAfterADeathThePlacementComesOnTheWaitLoopsNextWholeSecond) {
    BattleDriver driver(BattleContext{}, 3);
    driver.Load();
    driver.Run(2);
    MgrEnermy& enemies = *driver.enemies();
    enemies.maxCountEnermyOnMap = 3;
    // With both bounds equal, the drawn wait is 0.5 s every time, which the sum at the end relies
    // on.
    enemies.minSpawnTiem = 0.5f;
    enemies.maxSpawnTime = 0.5f;
    ASSERT_TRUE(driver.RunUntil([&] { return PlacementTimes(driver).size() == 3; }, 10 * kSecond));
    const double third = PlacementTimes(driver)[2];
    // The seven extra frames put the death between two looks of the wait loop. On a whole second
    // it would be unclear which look sees it.
    driver.Run(5 * kSecond + 7);
    EXPECT_EQ(PlacementTimes(driver).size(), 3u) << "no pass at the cap";
    const double death = platform::Time::time();
    ASSERT_TRUE(driver.KillEnemy(1));
    ASSERT_TRUE(driver.RunUntil([&] { return PlacementTimes(driver).size() == 4; }, 3 * kSecond));
    // The wait loop began after the third pass's wait and looks once a second.
    const double firstLook = third + 0.5 + 1.0;
    // Counted from the third placement, the first look comes at 1.5 s and the death at about 5.12
    // s. The difference of 3.62 rounds up to 4, so the look at 5.5 s sees the free place and the
    // unit stands at 5.6 s.
    const double look = firstLook + std::ceil(death - firstLook);
    EXPECT_NEAR(PlacementTimes(driver)[3], look + 0.1, 2 * kFrame);
}

TEST(MgrEnermySpawning, AfterTheSurvivorsDeathKillsStillCountButDecideNoClear) {
    BattleDriver driver(BattleContext{}, 5);
    driver.Load();
    MgrEnermy& enemies = *driver.enemies();
    ASSERT_TRUE(
        driver.RunUntil([&] { return enemies.countEnermy == enemies.totalCountEnermy; }, 120 * kSecond));
    // Set once the whole quota is placed, so that the kills below complete both conditions of a
    // clear and the death alone holds it back.
    driver.player()->bDie = true;
    EXPECT_EQ(driver.KillAllEnemies(), 20);
    EXPECT_EQ(enemies.countEnermyKill, 20);
    EXPECT_FALSE(driver.game()->bVictoryDecided);
    driver.Run(4 * kSecond);
    EXPECT_EQ(Count(driver, "analytics stage_clear"), 0);
    EXPECT_EQ(driver.world().countEnermyKill, 0) << "the death ending books the battle";
}

TEST(MgrEnermyStage, ThreeWavesBehindTheGateEachWithItsQuotaListAndPauseThenTheRecord) {
    BattleContext context;
    context.mode = BattleMode_Type::StageMode;
    BattleDriver driver(context, 11);
    driver.Load();
    driver.Run(1);
    CtrPlayer& survivor = *driver.player();
    survivor.gameObject().AddComponent<platform::BoxCollider2D>();
    survivor.transform().position({-3.f, -2.f, 0.f});
    MgrEnermy& enemies = *driver.enemies();
    MgrData& data = *MgrData::Instance();
    platform::GameObject& gate = *CtrMap::Instance()->objNextWaveGate;
    const int32_t stageLevel = enemies.level;
    ASSERT_EQ(stageLevel, 1);

    // Each wave has its own quota. Together they make the 75 in the stage's kill count at the end,
    // while the world's count holds the last wave's 30.
    const int32_t quotas[] = {20, 25, 30};
    for (int wave = 0; wave < 3; ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave));
        EXPECT_EQ(enemies.totalCountEnermy, quotas[wave]);
        if (wave == 2) {
            // Every final wave reads the hell table, hell mode off again after.
            EXPECT_EQ(enemies.totalRate, WeightAt(map_101_hell::Instance().Rows, stageLevel));
            EXPECT_FALSE(enemies.bHellMode);
        } else {
            // The second wave's kinds come from the window 20 levels up.
            EXPECT_EQ(enemies.totalRate, WeightAt(map_101::Instance().Rows, stageLevel + 20 * wave));
        }
        const std::size_t placedBefore = PlacementTimes(driver).size();
        // The last wave has no gate behind it; it is fought after the loop and ends in the
        // victory.
        if (wave == 2) {
            break;
        }
        ASSERT_TRUE(FightUntil(driver, [&] { return gate.activeSelf(); }));
        driver.Run(1);
        EXPECT_EQ(PlacementTimes(driver).size() - placedBefore, static_cast<std::size_t>(quotas[wave]));
        EXPECT_FALSE(driver.countdown()->bStart) << "paused while the gate waits";
        EXPECT_TRUE(Active(enemies.objEffectGo));
        EXPECT_EQ(Count(driver, "sound play_explore_sfx_go"), wave + 1);
        EXPECT_EQ(driver.world().countEnermyKill, quotas[wave]) << "each wave books its own count";
        // Half a second with the gate open and the survivor away from it: the wave must not go on
        // by itself.
        driver.Run(30);
        EXPECT_EQ(enemies.countEnermy, quotas[wave]) << "nothing placed while the gate waits";

        // Standing on the gate starts the change of waves. The gate closes, the wave number rises
        // and both counts fall to 0 within the two frames that follow.
        survivor.transform().position(gate.transform().position());
        driver.Run(2);
        // The steps of the change are timed from here: the survivor is back at x 0 after 60
        // frames, unlocked after 150, and the countdown runs again after 180.
        const std::int64_t change = driver.frame();
        EXPECT_EQ(data.stageMode_Wave, wave + 1);
        EXPECT_TRUE(survivor.bLock);
        EXPECT_FALSE(gate.activeSelf());
        EXPECT_FALSE(Active(enemies.objEffectGo));
        EXPECT_EQ(enemies.countEnermy, 0);
        EXPECT_EQ(enemies.countEnermyKill, 0);
        ASSERT_TRUE(driver.RunUntil([&] { return survivor.transform().position().x == 0.f; }, 2 * kSecond));
        EXPECT_NEAR(driver.frame() - change, kSecond, 2);
        EXPECT_EQ(survivor.transform().position().y, -2.f);
        ASSERT_TRUE(driver.RunUntil([&] { return !survivor.bLock; }, 2 * kSecond));
        EXPECT_NEAR(driver.frame() - change, 2.5 * kSecond, 2);
        EXPECT_FALSE(driver.countdown()->bStart);
        ASSERT_TRUE(driver.RunUntil([&] { return driver.countdown()->bStart; }, 2 * kSecond));
        EXPECT_NEAR(driver.frame() - change, 3 * kSecond, 2);
        EXPECT_EQ(enemies.countEnermy, 0) << "the last pass of the cleared wave places nothing";
        // The spawning starts one frame after the countdown, not together with it.
        driver.Run(1);
        EXPECT_TRUE(enemies.coSpawnEnermy);
    }
    ASSERT_TRUE(FightUntil(driver, [&] { return driver.game()->bVictoryDecided; }));
    for (const std::string& line : driver.Lines("place t=")) {
        EXPECT_NE(line.find("level=1"), std::string::npos) << "placed at the stage's level: " << line;
    }
    EXPECT_EQ(data.stageMode_KillCount, 75);
    EXPECT_EQ(driver.world().countEnermyKill, 30);
    EXPECT_FALSE(driver.countdown()->bStart);
    EXPECT_EQ(data.mapInfo->listStageInfo_Easy[0].stateClear, 1);
    EXPECT_GE(data.mapInfo->listStageInfo_Easy[0].countStar, 1);
    // Clearing a stage also sets stateClear on the next one, which is how that stage is opened.
    EXPECT_EQ(data.mapInfo->listStageInfo_Easy[1].stateClear, 1);
    const std::int64_t cleared = driver.frame();
    ASSERT_TRUE(driver.RunUntilLogged("analytics stage_clear", 5 * kSecond));
    EXPECT_NEAR(std::stoll(driver.Lines("analytics stage_clear").front()) - cleared, 2 * kSecond, 2);
}

TEST(MgrEnermyStage, TheRecordOpensTheNextStageRewardsTheFirstClearOnceAndKeepsTheBestStars) {
    struct Case {
        int32_t difficulty;
        int32_t stage;
        float played;
        int32_t headHits;
        int32_t starsBefore;
        int32_t stars;
        int32_t openDifficulty;  // -1: nothing more opens
        int32_t openStage;
    };
    // The clear itself gives one star, a time of at most 150 s a second, and at least 50 head
    // kills a third: 160 s with 50 gives 2, and 150.1 s with 49 gives 1. The third case earns 2
    // but keeps its earlier 3. After stage 9 the first stage of the next difficulty opens, and
    // after the hardest nothing does.
    const Case cases[] = {
        {0, 0, 150.f, 50, 0, 3, 0, 1}, {0, 0, 150.1f, 49, 0, 1, 0, 1}, {1, 4, 100.f, 0, 3, 3, 1, 5},
        {0, 9, 160.f, 50, 0, 2, 1, 0}, {1, 9, 10.f, 0, 1, 2, 2, 0},    {2, 9, 10.f, 60, 0, 3, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("difficulty " + std::to_string(c.difficulty) + " stage " + std::to_string(c.stage));
        BattleContext context;
        context.mode = BattleMode_Type::StageMode;
        context.stageLevel = c.difficulty;
        context.stageNumber = c.stage;
        BattleDriver driver(context, 2);
        driver.Load();
        driver.Run(3);
        MgrData& data = *MgrData::Instance();
        MgrEnermy& enemies = *driver.enemies();
        // Straight to the final wave, with one plain zombie to place.
        data.stageMode_Wave = 2;
        // The quota, the list and its total rate are replaced together: a draw up to a total that
        // does not fit the list could miss every row.
        enemies.totalCountEnermy = 1;
        enemies.listEnermyData = {MapEnermyData{101, 1001, 1, -1, 1, 280, 280, "Enermy 00_00 Man"}};
        enemies.totalRate = 280;
        std::vector<MapStageInfo>* lists[] = {&data.mapInfo->listStageInfo_Easy,
                                              &data.mapInfo->listStageInfo_Normal,
                                              &data.mapInfo->listStageInfo_Hard};
        MapStageInfo& stage = (*lists[c.difficulty])[static_cast<std::size_t>(c.stage)];
        // Stars from before mark the stage as cleared once already, which is what withholds the
        // reward of 30 bullets.
        stage.countStar = c.starsBefore;
        ASSERT_TRUE(driver.RunUntil([&] { return enemies.listEnermy.size() == 1; }, 5 * kSecond));
        CountDown& countdown = *driver.countdown();
        // The time played is the total less what is left. It is set after the unit was placed and
        // just before the kill, so that the frames spent waiting do not push 150 s over its limit.
        countdown.timeLeft = countdown.totalTime - c.played;
        data.stageMode_VeelkrastCount(c.headHits);
        const int32_t bullets = driver.world().CountBullet();
        ASSERT_TRUE(driver.KillEnemy(0));
        EXPECT_EQ(stage.countStar, c.stars);
        EXPECT_EQ(stage.stateClear, 1);
        const bool first = c.starsBefore == 0;
        EXPECT_EQ(driver.world().CountBullet() - bullets, first ? 30 : 0);
        driver.Run(2);
        EXPECT_EQ(Count(driver, "toast middle 첫 소탕 성공 보상 : 강화 총알 x30"), first ? 1 : 0);
        // Adds up stateClear over all thirty stages, so a stage opened by mistake anywhere would
        // show. The expected 2 are the cleared stage and the one it opens.
        int opened = 0;
        for (int d = 0; d < 3; ++d) {
            for (int s = 0; s < 10; ++s) {
                opened += (*lists[d])[static_cast<std::size_t>(s)].stateClear;
            }
        }
        if (c.openDifficulty < 0) {
            EXPECT_EQ(opened, 1) << "hard stage 9 opens nothing";
        } else {
            EXPECT_EQ(opened, 2);
            EXPECT_EQ((*lists[c.openDifficulty])[static_cast<std::size_t>(c.openStage)].stateClear, 1);
        }
        EXPECT_TRUE(driver.RunUntilLogged("analytics stage_clear", 3 * kSecond));
    }
}

TEST(MgrEnermyArcade, TiersKeepKindsAwayAtNoCostTheLevelFollowsTheCountAndTheLoopNeverEnds) {
    BattleContext context;
    context.mode = BattleMode_Type::ArcadeMode;
    // The first value is the number of units at which the skill sets in. At 1 it would already
    // work with the first unit, so an unchanged speed shows that arcade leaves it out.
    context.skills = {SkillData(1803, 1.f, 0.5f, 0.f)};
    ScriptedBattle battle(context, 7);
    BattleDriver& driver = *battle.driver;
    // Tier 0: a giant clown and a fly are re-picked at once; the man comes.
    // The music's track is drawn first.
    battle.random->QueueRangeInt({1, RowIndex(1121), RowIndex(1991), RowIndex(1001)});
    battle.random->QueueValue01({0.9f, 0.9f, 0.5f, 0.51f});
    driver.Load();
    MgrEnermy* enemies = nullptr;
    ASSERT_TRUE(driver.RunUntil([&] { return (enemies = driver.enemies()) && enemies->countEnermy == 1; }));
    std::vector<std::string> placed = driver.Lines("place t=");
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_NE(placed[0].find("id=1001 side=right level=0"), std::string::npos) << placed[0];
    EXPECT_NEAR(PlacementTimes(driver)[0], 0.5 + 0.1, 3 * kFrame) << "the skipped picks cost no time";
    CtrEnermy& first = *enemies->listEnermy.front();
    EXPECT_FALSE(first.bDropItem) << "no drop box in arcade";
    EXPECT_EQ(first.minHealth, 0.f);
    ASSERT_TRUE(driver.RunUntil([&] { return enemies->countEnermy == 2; }, 3 * kSecond));
    EXPECT_NE(driver.Lines("place t=")[1].find("side=left"), std::string::npos);
    const double secondAt = PlacementTimes(driver)[1];
    // A pass takes its 0.1 s before the placement, so the gap lies between 1.6 and 2.1 s, give or
    // take a frame.
    EXPECT_GE(secondAt - PlacementTimes(driver)[0], 0.1 + 1.5 - kFrame) << "tier 0 waits 1.5 to 2 s";
    EXPECT_LE(secondAt - PlacementTimes(driver)[0], 0.1 + 2.0 + 2 * kFrame);
    EXPECT_EQ(driver.player()->fSpeed, driver.player()->fOriginSpeed) << "no crowd skill in arcade";

    ASSERT_TRUE(driver.KillEnemy(0));
    EXPECT_EQ(driver.player()->ctrPlayerAttack->viewPlayerArcade->textKill->text(), "KILL : 1");
    EXPECT_FALSE(driver.game()->bVictoryDecided);

    // Tier 4 keeps the plain zombies away and lets the bears come.
    enemies->maxCountEnermyOnMap = 100000;
    // Writing the count moves the battle straight to a later tier. The plain zombie is refused and
    // the next draw placed, at level 81 / 10 = 8 with the rest dropped.
    enemies->countEnermy = 81;
    battle.random->QueueRangeInt({RowIndex(1001), RowIndex(4011)});
    ASSERT_TRUE(driver.RunUntil([&] { return enemies->countEnermy == 82; }, 3 * kSecond));
    EXPECT_NE(driver.Lines("place t=").back().find("id=4011"), std::string::npos);
    EXPECT_NE(driver.Lines("place t=").back().find("level=8"), std::string::npos);
    // The level is a tenth of the count before the placement, with a ceiling of 100: 250 gives 25,
    // and 2000 would give 200 but stays at 100.
    for (const auto& [count, level] : {std::pair{250, 25}, std::pair{2000, 100}}) {
        enemies->countEnermy = count;
        battle.random->QueueRangeInt({RowIndex(1001)});
        ASSERT_TRUE(driver.RunUntil([&] { return enemies->countEnermy == count + 1; }, 3 * kSecond));
        EXPECT_NE(driver.Lines("place t=").back().find("level=" + std::to_string(level)), std::string::npos)
            << count;
    }
    const int32_t before = enemies->countEnermy;
    // The condition never holds, so this runs its full 20 s while killing as it goes, and the
    // result has no use.
    FightUntil(
        driver, [] { return false; }, 20 * kSecond);
    EXPECT_GT(enemies->countEnermy, before + 5) << "the arcade loop goes on";
}

TEST(MgrEnermySpawning, TheCrowdSkillSpeedsTheSurvivorUpAtItsCountAndBackBelowIt) {
    BattleContext context;
    // The count is cut to a whole number, so 3.9 sets in at 3 units; the second value is the gain,
    // making the speed 1.5 times the original.
    context.skills = {SkillData(1803, 3.9f, 0.5f, 0.f)};
    BattleDriver driver(context, 4);
    driver.Load();
    MgrEnermy* enemies = nullptr;
    ASSERT_TRUE(driver.RunUntil([&] { return (enemies = driver.enemies()) && enemies->countEnermy == 2; }));
    CtrPlayer& survivor = *driver.player();
    EXPECT_EQ(survivor.fSpeed, survivor.fOriginSpeed);
    ASSERT_TRUE(driver.RunUntil([&] { return enemies->countEnermy == 3; }, 5 * kSecond));
    EXPECT_FLOAT_EQ(survivor.fSpeed, survivor.fOriginSpeed * 1.5f) << "3.9 counts as 3";
    EXPECT_TRUE(MgrSkill::Instance()->skillDatas.at("1803").bApply);
    // Back at 2 living units, the speed must return to the original and bApply must be cleared,
    // not just stay as it was.
    ASSERT_TRUE(driver.KillEnemy(0));
    EXPECT_EQ(survivor.fSpeed, survivor.fOriginSpeed);
    EXPECT_FALSE(MgrSkill::Instance()->skillDatas.at("1803").bApply);
}

TEST(MgrEnermySpawning, CullingHidesUnitsOutsideTheMarginAndTheSortPutsTheNearestFirst) {
    BattleDriver driver(BattleContext{}, 9);
    driver.Load();
    MgrEnermy* enemies = nullptr;
    ASSERT_TRUE(driver.RunUntil([&] { return (enemies = driver.enemies()) && enemies->countEnermy == 3; }));
    // Three units are placed, so a cap of 3 stops further ones from joining the list that is
    // compared below.
    enemies->maxCountEnermyOnMap = 3;
    std::vector<CtrEnermy*> units = HeldStill(*enemies);
    ASSERT_EQ(units.size(), 3u);
    // The camera, held still on its rig at the origin, shows x within 8.9 and y within 5; a tenth of the
    // screen more is kept.
    platform::GameObject& rig = *platform::Camera::main()->gameObject().parent();
    // The follower would otherwise pull the rig after the survivor and shift the edges that the
    // cases are measured against.
    rig.GetComponent<SmoothFollowCamera2D>()->enabled(false);
    rig.transform().position({0.f, 0.f, rig.transform().position().z});
    struct Case {
        platform::Vector3 position;
        bool visible;
    };
    // A tenth of the width of 17.8 is about 1.8, so the x limit is near 10.7: 10.5 shows and 10.9
    // hides. In y a tenth of 10 makes the limit 6, between 5.8 and 6.2. The case at z -10.5 is
    // centred in x and y and still hidden, so depth counts too.
    const Case cases[] = {
        {{10.5f, -1.f, 0.f}, true}, {{10.9f, -1.f, 0.f}, false}, {{-10.5f, 5.8f, 0.f}, true},
        {{0.f, -6.2f, 0.f}, false}, {{0.f, 0.f, -10.5f}, false}, {{1.f, -1.f, 0.f}, true},
    };
    CtrEnermy& unit = *units[0];
    for (const Case& c : cases) {
        unit.transform().position(c.position);
        // Seven frames, a little over a tenth of a second, give the visibility check time for a
        // round after the move.
        driver.Run(7);
        EXPECT_EQ(unit.rendererSkin->enabled(), c.visible) << c.position.x << "," << c.position.y;
    }
    units[1]->bSkipVisable = true;
    units[1]->transform().position({30.f, 0.f, 0.f});
    driver.Run(7);
    EXPECT_TRUE(units[1]->rendererSkin->enabled()) << "left alone";

    // Nearest to the survivor first, in the x-y plane.
    driver.player()->transform().position({0.f, -2.f, 0.f});
    // Seen from the survivor, the distances in the plane are 5, 2 and 3, so the expected order is
    // units 1, 2, 0.
    units[0]->transform().position({5.f, -2.f, -50.f});
    units[1]->transform().position({-2.f, -2.f, 0.f});
    units[2]->transform().position({0.f, 1.f, 0.f});
    // Just over half a second, enough for the sort to come round once.
    driver.Run(31);
    ASSERT_EQ(enemies->listEnermy.size(), 3u);
    EXPECT_EQ(enemies->listEnermy[0].get(), units[1]);
    EXPECT_EQ(enemies->listEnermy[1].get(), units[2]);
    EXPECT_EQ(enemies->listEnermy[2].get(), units[0]);

    // No camera, no culling.
    platform::Object::Destroy(platform::Camera::main()->gameObject());
    driver.Run(1);
    units[0]->transform().position({40.f, 0.f, 0.f});
    // Shown by hand, since the unit stands far outside the former view. A check still at work
    // would hide it within the seven frames.
    units[0]->SetVisable(true);
    driver.Run(7);
    EXPECT_TRUE(units[0]->rendererSkin->enabled());
}

TEST(MgrEnermySpawning, TheGuardsLogTheirLineAndTheBattleGoesOn) {
    {
        SCOPED_TRACE("an empty spawn list");
        BattleDriver driver(BattleContext{}, 1);
        platform::LogCapture capture;
        driver.Load();
        driver.Run(3);
        driver.enemies()->listEnermyData.clear();
        // Emptied along with the list, so that the total still fits it.
        driver.enemies()->totalRate = 0;
        driver.Run(4 * kSecond);
        EXPECT_EQ(Count(driver, "place t="), 0);
        EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "[MgrEnermy] The spawn list is empty"));
        EXPECT_TRUE(driver.countdown()->bStart);
    }
    {
        SCOPED_TRACE("a template without copies");
        ScriptedBattle battle(BattleContext{}, 7);
        BattleDriver& driver = *battle.driver;
        platform::LogCapture capture;
        driver.Load();
        driver.Run(3);
        MgrEnermy& enemies = *driver.enemies();
        // The rows cover the draws 1 to 10 and 11 to 20. The queued 5 picks the template that has
        // no copies, which logs the error and places nothing; 15 then picks the second row in a
        // later pass.
        enemies.listEnermyData = {MapEnermyData{101, 1001, 1, -1, 1, 10, 10, "Enermy Nowhere"},
                                  MapEnermyData{101, 1002, 1, -1, 11, 20, 10, "Enermy 00_00 Man"}};
        enemies.totalRate = 20;
        battle.random->QueueRangeInt({5, 15});
        ASSERT_TRUE(driver.RunUntil([&] { return enemies.countEnermy == 1; }, 8 * kSecond));
        EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "No copy of \"Enermy Nowhere\""));
        EXPECT_NE(driver.Lines("place t=").front().find("id=1002"), std::string::npos);
    }
    {
        SCOPED_TRACE("arcade rows without copies");
        BattleContext context;
        context.mode = BattleMode_Type::ArcadeMode;
        BattleDriver driver(context, 1);
        platform::LogCapture capture;
        driver.Load();
        driver.Run(3);
        // Without its pool every arcade pick fails. Since refused kinds are drawn again at once,
        // the frame count below proves that failing ones do not keep the loop inside a single
        // frame.
        driver.enemies()->poolingSystem = {};
        driver.Run(2 * kSecond);
        EXPECT_EQ(Count(driver, "place t="), 0);
        EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "[MgrEnermy] No copy of"));
        EXPECT_EQ(driver.frame(), 2 * kSecond + 3) << "the frames go on";
    }
}

TEST(MgrEnermySpawning, TutorialStepFifteenPlacesNothingUntilTheHandStartsTheSpawning) {
    BattleContext context;
    context.tutorialStep = 15;
    BattleDriver driver(context, 6);
    driver.Load();
    // Four seconds are ample for a first placement in an ordinary battle, so an empty log means
    // that the spawning has not begun.
    driver.Run(4 * kSecond);
    MgrEnermy& enemies = *driver.enemies();
    EXPECT_EQ(Count(driver, "place t="), 0);
    EXPECT_FALSE(driver.countdown()->bStart);
    EXPECT_FALSE(static_cast<bool>(enemies.coSortEnermy));
    // The countdown stood still during the step, and the test resumes it itself before starting
    // the spawning.
    driver.countdown()->ResumeTimer();
    enemies.StartEnermySpawn_Tutorial();
    const double start = platform::Time::time();
    ASSERT_TRUE(driver.RunUntil([&] { return enemies.countEnermy == 1; }, kSecond));
    // The first unit comes after the 0.1 s of a pass alone; no set-up wait goes before it here.
    EXPECT_NEAR(PlacementTimes(driver)[0], start + 0.1, 2 * kFrame);
    // The late start must also bring up the visibility check, the sort and the reference to the
    // survivor, which the sort measures from.
    EXPECT_TRUE(static_cast<bool>(enemies.coCheckVisable));
    EXPECT_TRUE(static_cast<bool>(enemies.coSortEnermy));
    EXPECT_EQ(enemies.ctrPlayer.get(), driver.player());
}

}  // namespace
}  // namespace campz::test
