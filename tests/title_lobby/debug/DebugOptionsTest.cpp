/*
 * Runs debug menu entries by their label against a started game and checks what each one leaves
 * behind: world values, saved sections, sounds, log lines and lobby reloads. Baselines are read
 * first, then the entry is run, then the same readers are compared, because most effects are
 * counted as lines that pile up in the driver. Effects that come later, such as a reload or a
 * quit, are awaited with a frame limit. The wipe is tested twice, once without a network manager
 * and once on a fixture with a game server. All of it is compiled only when CAMPZ_DEBUG_OPTIONS is
 * defined.
 */
#ifdef CAMPZ_DEBUG_OPTIONS

#include "title_lobby/debug/DebugOptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game_state/data/MgrData.h"
#include "game_state/debug/CheatManager.h"
#include "game_state/loading/GameManager.h"
#include "game_state/records/MapItemInfo.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"
#include "platform/random/ScriptedRandom.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "tables/character.h"
#include "tests/support/LobbyFixture.h"
#include "tests/title_lobby/title/CtrTitleFixture.h"

namespace campz::test {
namespace {

class DebugOptionsTest : public LobbyFixture {
protected:
    // The base fixture and the options member are already built when this body runs, so Prepare
    // can use the world and the driver.
    DebugOptionsTest() { Prepare(); }

    // A started game whose sections may save.
    void Prepare() {
        World& w = world();
        w.bStart = true;
        w.InitializeData();
        MgrTutorial::Instance()->bStart = true;
        MgrData::Instance()->bStart = true;
        driver().Step();
    }
    // Gives each round of a loop its own starting state, so one entry's grant never becomes the
    // next entry's baseline. Callers ask for world() again afterwards instead of keeping an
    // earlier reference.
    void Fresh() {
        Restart();
        Prepare();
    }
    // Lobby loads asked through World with the loading screen (the lobby's own start may have hidden it by
    // the time the load's line is written).
    std::size_t Reloads() { return driver().Lines("scene Lobby Main |").size(); }
    // Until the scene load under way, if any, has ended: a load asked for meanwhile is dropped.
    void SettleLoads() {
        // A failed ASSERT leaves only this helper, so the calling test carries on after a timeout,
        // though it is marked as failed.
        ASSERT_TRUE(driver().RunUntil([] { return !GameManager::Instance()->bLoading; }, 1200));
    }
    // Steps one frame before counting so that a sound asked for in the current frame has its line.
    // Taking the baseline therefore also advances the game by a frame.
    std::size_t ActionSounds() {
        driver().Step();
        return driver().Lines("sound common_btn_action").size();
    }
    // The engine takes ownership of the new generator. The cast holds because that exact type was
    // installed one line earlier, and the returned reference is good only while this generator
    // stays in place.
    platform::ScriptedRandom& ScriptRandom() {
        driver().engine().random(std::make_unique<platform::ScriptedRandom>(1));
        return static_cast<platform::ScriptedRandom&>(driver().engine().random());
    }

    DebugOptions options;
};

TEST_F(DebugOptionsTest, TheEntriesStandInOneTableByLabelAndCategoryInTheirOrder) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"게임 옵션", {"데이터초기화"}},
        {"전투", {"플레이어무적모드", "즉시승리", "즉시패배"}},
        {"치트",
         {"게임배속1배", "게임배속2배", "게임배속3배", "게임배속50배", "생존일10일증가", "생존일100일증가",
          "경험치와부품추가"}},
        {"튜토리얼", {"튜토리얼스킵"}},
        {"자원", {"모든자원추가", "강화총알추가1000", "골드추가10000"}},
        {"진행도",
         {"생존일1일증가", "생존일10일증가_진행도", "생존일100일증가_진행도", "캠프레벨최대",
          "경험치추가100000"}},
        {"전투 아이템", {"모든전투아이템추가100", "전투아이템레벨최대100"}},
        {"진급 메달", {"진급메달추가100"}},
        {"시설", {"모든시설레벨최대50", "모든시설레벨최대10"}},
        {"플레이어 획득",
         {"랜덤플레이어획득_1티어", "랜덤플레이어획득_2티어", "랜덤플레이어획득_3티어",
          "랜덤플레이어획득_4티어", "랜덤플레이어획득_5티어"}},
        {"스테이지",
         {"현재맵_Easy별채우기", "현재맵_Normal별채우기", "현재맵_Hard별채우기", "모든맵_모든별채우기",
          "현재맵_보상초기화"}},
    };
    // The categories are flattened into the same shape as the expected table, so a single
    // comparison covers names, membership and both orders.
    std::vector<std::pair<std::string, std::vector<std::string>>> listed;
    for (const auto& [category, entries] : options.Categories()) {
        listed.emplace_back(category, std::vector<std::string>{});
        for (const DebugEntry* entry : entries) {
            listed.back().second.push_back(entry->label);
            // Just one entry is a switch, and every other label has to be an action.
            EXPECT_EQ(entry->isSwitch(), entry->label == "플레이어무적모드") << entry->label;
        }
    }
    EXPECT_EQ(listed, expected);
    std::size_t total = 0;
    for (const auto& group : expected) {
        total += group.second.size();
    }
    // The groups add up to 35 entries. A larger count here would mean an entry that no category
    // lists.
    EXPECT_EQ(options.Entries().size(), total);
    // Run refuses a switch just as it refuses an unknown label; a switch is changed through its
    // own set function.
    EXPECT_FALSE(options.Run("플레이어무적모드"));
    EXPECT_FALSE(options.Run("없는항목"));
}

TEST_F(DebugOptionsTest, EachCounterLevelSpeedAndDayEntryChangesItsValuesWithItsSoundAndReload) {
    using Read = std::function<std::vector<std::int32_t>(const World&)>;
    // The order of values in each reader must match the order in the row's change list. Here the
    // last two, PointVip and CountSerum, rise by 1000 and the eight before them by 10000.
    const Read resources = [](const World& w) {
        return std::vector<std::int32_t>{w.CountFood(),  w.CountWater(),  w.CountFuel(), w.CountWood(),
                                         w.CountParts(), w.CountBullet(), w.CountCap(),  w.CountFence(),
                                         w.PointVip(),   w.CountSerum()};
    };
    const Read battleItems = [](const World& w) {
        return std::vector<std::int32_t>{w.CountArmor(), w.CountBomb(),       w.CountKnife(),
                                         w.CountCan(),   w.CountGrip(),       w.CountMagazine(),
                                         w.CountScope(), w.CountCompensator()};
    };
    const Read itemLevels = [](const World& w) {
        return std::vector<std::int32_t>{w.LevelArmor(), w.LevelBomb(),       w.LevelKnife(),
                                         w.LevelCan(),   w.LevelGrip(),       w.LevelMagazine(),
                                         w.LevelScope(), w.LevelCompensator()};
    };
    const Read buildings = [](const World& w) {
        return std::vector<std::int32_t>{w.LevelFoodInven(), w.LevelWaterInven(), w.LevelDefenceWall(),
                                         w.LevelFence(),     w.LevelWell(),       w.LevelFarm()};
    };
    // The time scale is cut to a whole number to fit the shared reader type, which loses nothing
    // for the speeds 1, 2, 3 and 50.
    const Read speed = [](const World&) {
        return std::vector<std::int32_t>{static_cast<std::int32_t>(platform::Time::timeScale())};
    };
    const Read day = [](const World& w) { return std::vector<std::int32_t>{w.CountDay()}; };
    // One row for each entry. A new row needs as many values in change as its reader returns,
    // since the two lists are compared whole.
    const struct {
        const char* label;
        Read read;
        // Either amounts to add to the baseline or final values, depending on the next field.
        std::vector<std::int32_t> change;
        // True for entries that set a value whatever it was before: the facility entry for 10 must
        // give 10, not the old level plus 10.
        bool absolute;
        // False is checked too: the lobby must then stay without a new load for the frames waited.
        bool reload;
        bool sound;
    } cases[] = {
        {"경험치와부품추가",
         [](const World& w) {
             return std::vector<std::int32_t>{w.Exp(), w.CountParts()};
         },
         {10000, 10000},
         false,
         true,
         true},
        {"모든자원추가",
         resources,
         {10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 1000, 1000},
         false,
         true,
         false},
        {"강화총알추가1000",
         [](const World& w) { return std::vector<std::int32_t>{w.CountBullet()}; },
         {1000},
         false,
         false,
         false},
        {"골드추가10000",
         [](const World& w) { return std::vector<std::int32_t>{w.CountUpgradeItem03()}; },
         {10000},
         false,
         false,
         false},
        {"캠프레벨최대",
         [](const World& w) {
             // At the top level of 50 the count towards the next level is expected to be 0.
             return std::vector<std::int32_t>{w.groupInfo.Level(), w.groupInfo.count_Nextlevel};
         },
         {50, 0},
         true,
         true,
         false},
        {"경험치추가100000",
         [](const World& w) { return std::vector<std::int32_t>{w.Exp()}; },
         {100000},
         false,
         true,
         false},
        {"모든전투아이템추가100", battleItems, std::vector<std::int32_t>(8, 100), false, true, false},
        {"전투아이템레벨최대100", itemLevels, std::vector<std::int32_t>(8, 100), true, true, false},
        {"진급메달추가100",
         [](const World& w) {
             return std::vector<std::int32_t>{w.CountUpgradeItem01(), w.CountUpgradeItem02(),
                                              w.CountUpgradeItem03()};
         },
         {100, 100, 100},
         false,
         true,
         false},
        {"모든시설레벨최대50", buildings, std::vector<std::int32_t>(6, 50), true, true, false},
        {"모든시설레벨최대10", buildings, std::vector<std::int32_t>(6, 10), true, true, false},
        {"게임배속1배", speed, {1}, true, false, true},
        {"게임배속2배", speed, {2}, true, false, true},
        {"게임배속3배", speed, {3}, true, false, true},
        {"게임배속50배", speed, {50}, true, false, true},
        {"생존일10일증가", day, {10}, false, true, true},
        {"생존일100일증가", day, {100}, false, true, true},
        {"생존일1일증가", day, {1}, false, true, false},
        {"생존일10일증가_진행도", day, {10}, false, true, false},
        {"생존일100일증가_진행도", day, {100}, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Fresh();
        // All three baselines belong after Fresh and before Run; the counts are compared as
        // differences because the driver's lines may already hold earlier loads and sounds.
        const std::vector<std::int32_t> before = c.read(world());
        const std::size_t reloads = Reloads();
        const std::size_t sounds = ActionSounds();
        ASSERT_TRUE(options.Run(c.label));
        std::vector<std::int32_t> expected = c.change;
        if (!c.absolute) {
            // With 40 bullets before the run and a change of 1000, the expected count becomes
            // 1040.
            for (std::size_t n = 0; n < expected.size(); ++n) {
                expected[n] += before[n];
            }
        }
        // Read before any further frame is stepped, so the entry has to change the values within
        // Run itself and not in a later update.
        EXPECT_EQ(c.read(world()), expected);
        EXPECT_EQ(ActionSounds(), sounds + (c.sound ? 1 : 0));
        // An expected reload ends the wait as soon as its line appears. A missing one can only be
        // shown by letting time pass, so the other branch runs a fixed 200 frames.
        if (c.reload) {
            EXPECT_TRUE(driver().RunUntil([&] { return Reloads() > reloads; }, 600));
        } else {
            driver().Run(200);
            EXPECT_EQ(Reloads(), reloads);
        }
    }
}

TEST_F(DebugOptionsTest, RepeatedGrantsStopAtTheLargestCountInsteadOfWrappingNegative) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // Ten below the limit plus 1000, and one below it plus 100000, would both overflow a signed
    // 32-bit value; each has to stop at 2147483647.
    world().CountBullet(kMax - 10);
    world().Exp(kMax - 1);
    ASSERT_TRUE(options.Run("강화총알추가1000"));
    ASSERT_TRUE(options.Run("경험치추가100000"));
    EXPECT_EQ(world().CountBullet(), kMax);
    EXPECT_EQ(world().Exp(), kMax);
}

TEST_F(DebugOptionsTest, TheTutorialSkipWritesTheCompletedStateAndSavesAndLiftsOnlyALowGroup) {
    // Levels 2 and 3 are both lifted to 4, while 5 must be left alone, which shows that the skip
    // raises a low level and never lowers a higher one.
    for (const std::int32_t level : {2, 3, 5}) {
        SCOPED_TRACE(level);
        Fresh();
        world().groupInfo.Level(level);
        const std::size_t reloads = Reloads();
        ASSERT_TRUE(options.Run("튜토리얼스킵"));
        const MgrTutorial& tutorial = *MgrTutorial::Instance();
        EXPECT_EQ(tutorial.indexTutorial, 36);
        for (const std::int32_t state :
             {tutorial.stateButton_Survivor, tutorial.stateButton_Store, tutorial.stateButton_Arcade,
              tutorial.stateButton_BookList, tutorial.stateButton_Dispatch, tutorial.stateUpgrade,
              tutorial.stateLevelUp, tutorial.stateReborn}) {
            EXPECT_EQ(state, 1);
        }
        EXPECT_EQ(tutorial.indexTutorial_Upgrade, 5);
        EXPECT_TRUE(tutorial.bEnableButton_Survivor && tutorial.bEnableButton_Store &&
                    tutorial.bEnableButton_Arcade && tutorial.bEnableButton_BookList &&
                    tutorial.bEnableButton_Dispatch);
        // Reads the stored section instead of the live manager, so the test fails if the skip
        // changes memory without saving.
        const auto saved = UserGameDataStore::StoredSection(&GameData::UserGameData::tutorialData);
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->indexTutorial, 36);
        EXPECT_EQ(world().groupInfo.Level(), level <= 3 ? 4 : level);
        EXPECT_TRUE(driver().RunUntil([&] { return Reloads() > reloads; }, 600));
    }
}

TEST_F(DebugOptionsTest, ARandomSurvivorOfTheTierIsDrawnAmongItsRowsAtGradeZeroWithTheBadgeAndReload) {
    // A lobby past the tutorial, which reloads no scene of its own.
    MgrTutorial::Instance()->indexTutorial = MgrTutorial::kTutorialOver;
    OpenLobby();
    // Installed once the lobby is open, so the scripted generator is not in place while the lobby
    // starts up.
    platform::ScriptedRandom& random = ScriptRandom();
    for (const std::int32_t tier : {1, 3, 5}) {
        SCOPED_TRACE(tier);
        // Kept in table order, because the drawn number is an index among the rows of this tier
        // and not a character id.
        std::vector<const characterRow*> rows;
        for (const characterRow& row : character::Instance().Rows) {
            if (row._tier == tier) {
                rows.push_back(&row);
            }
        }
        // The draw below is scripted as index 1, so the tier needs a second row to pick.
        ASSERT_GE(rows.size(), 2U);
        SettleLoads();
        const std::size_t count = world().listPlayer.size();
        const std::size_t reloads = Reloads();
        const std::size_t sounds = ActionSounds();
        // Queued right before the run so that the entry's own draw takes it. The 1 selects the
        // second row of the tier, which a pick stuck on the first row would not match.
        random.QueueRangeInt({1});
        ASSERT_TRUE(options.Run("랜덤플레이어획득_" + std::to_string(tier) + "티어"));
        ASSERT_EQ(world().listPlayer.size(), count + 1);
        EXPECT_EQ(world().listPlayer.back()->playerID, rows[1]->_id);
        EXPECT_EQ(world().listPlayer.back()->playerTier, tier);
        EXPECT_EQ(world().listPlayer.back()->playerGrade, 0);
        EXPECT_EQ(ActionSounds(), sounds + 1);
        EXPECT_TRUE(driver().RunUntil([&] { return Reloads() > reloads; }, 600));
        driver().Step();
    }
    // A tier without rows: nothing at all.
    const std::size_t count = world().listPlayer.size();
    const std::size_t sounds = ActionSounds();
    // Called directly because the menu offers only tiers 1 to 5. Neither a survivor nor a sound
    // may result.
    DebugOptions::AddRandomPlayerByTier(9);
    EXPECT_EQ(world().listPlayer.size(), count);
    EXPECT_EQ(ActionSounds(), sounds);
}

TEST_F(DebugOptionsTest, StarsFillTheCurrentMapsStagesAndTheResetLeavesOnlyTheEasyTopChestClaimable) {
    // The record is fetched once and shared, so the checks below see the changes the entries make
    // to it in place.
    const std::shared_ptr<MapItemInfo> map = MgrData::Instance()->GetMapInfo(world().mapID);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(options.Run("현재맵_Easy별채우기"));
    for (const MapStageInfo& stage : map->listStageInfo_Easy) {
        EXPECT_EQ(stage.countStar, 3);
        EXPECT_EQ(stage.stateClear, 1);
    }
    // The fill is limited to one difficulty: the first Normal stage must still have no stars after
    // the Easy run.
    EXPECT_EQ(map->listStageInfo_Normal[0].countStar, 0);
    const auto saved = UserGameDataStore::StoredSection(&GameData::UserGameData::mapData);
    ASSERT_TRUE(saved.has_value());

    // Runs after the Easy stages were filled with three stars each. Of the nine reward states only
    // the third Easy one ends at 1, and the other eight are 0.
    ASSERT_TRUE(options.Run("현재맵_보상초기화"));
    EXPECT_EQ((std::vector<std::int32_t>{
                  map->stageEasyReward01, map->stageEasyReward02, map->stageEasyReward03,
                  map->stageNormalReward01, map->stageNormalReward02, map->stageNormalReward03,
                  map->stageHardReward01, map->stageHardReward02, map->stageHardReward03}),
              (std::vector<std::int32_t>{0, 0, 1, 0, 0, 0, 0, 0, 0}));

    ASSERT_TRUE(options.Run("모든맵_모든별채우기"));
    for (const std::shared_ptr<MapItemInfo>& each : MgrData::Instance()->listMapInfo) {
        for (const auto* stages :
             {&each->listStageInfo_Easy, &each->listStageInfo_Normal, &each->listStageInfo_Hard}) {
            // Only the tenth stage of each list is sampled, so every map must hold at least ten
            // stages for each difficulty.
            EXPECT_EQ((*stages)[9].countStar, 3);
        }
    }
    // No record for the map: nothing.
    world().mapID = 999;
    // There is nothing to compare here; the calls pass by returning normally. They come last
    // because changing mapID would also redirect the entries above that work on the current map.
    DebugOptions::FillStageStars(0);
    DebugOptions::FillStageStars(7);
}

TEST_F(DebugOptionsTest, TheSwitchSetsTheFlagAndLogsItsLineAndBattleEntriesDoNothingInTheLobby) {
    std::vector<std::string> changed;
    const auto subscription =
        options.propertyChanged().Subscribe([&](const std::string& name) { changed.push_back(name); });
    // Find returns a pointer that is dereferenced at once, so the label has to exist in the table.
    const DebugEntry& entry = *options.Find("플레이어무적모드");
    EXPECT_FALSE(entry.get());
    entry.set(true);
    EXPECT_TRUE(CheatManager::Instance()->invincibility());
    EXPECT_TRUE(entry.get());
    // One frame is stepped before the log is searched, as the driver's lines are read only after
    // the switch has been set.
    driver().Step();
    EXPECT_FALSE(driver().Lines("log info [DebugOptions] 플레이어무적모드 = true").empty());
    // Compared before the switch is turned off again, so exactly one notification is expected for
    // the one change so far.
    EXPECT_EQ(changed, std::vector<std::string>{"플레이어무적모드"});
    entry.set(false);
    EXPECT_FALSE(CheatManager::Instance()->invincibility());

    OpenLobby();
    const std::size_t sounds = ActionSounds();
    // Run still answers true, since the label names an action that was found and called. That the
    // action had no effect shows only in the unchanged sound count and active scene below.
    ASSERT_TRUE(options.Run("즉시승리"));
    ASSERT_TRUE(options.Run("즉시패배"));
    EXPECT_EQ(ActionSounds(), sounds);
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), "Lobby Main");
}

TEST_F(DebugOptionsTest, WithoutANetworkManagerTheWipeStillDeletesEveryPreferenceAndQuits) {
    platform::Preferences& prefs = driver().engine().preferences();
    // Plants a key so that its removal can be seen.
    prefs.SetInt("InitLoad", 1);
    ASSERT_TRUE(options.Run("데이터초기화"));
    // The wipe is delayed: after 59 frames the key must still be there, and the quit request has
    // to follow within the next 30. Checking for deletion straight after Run would fail.
    driver().Run(59);
    EXPECT_TRUE(prefs.HasKey("InitLoad"));
    EXPECT_TRUE(driver().RunUntil([&] { return driver().engine().application().quitRequested(); }, 30));
    EXPECT_FALSE(prefs.HasKey("InitLoad"));
    EXPECT_TRUE(world().bInitSaveData);
}

// The wipe in an app that has started against the game server.
class DebugWipeTest : public CtrTitleFixture {};

TEST_F(DebugWipeTest, TheWipePostsAnEmptyObjectThenLeavesNoSaveNorPreferenceAndQuits) {
    OpenTitle();
    // The title has to get through to the synopsis scene before saving, so the wipe meets an app
    // that is already past its start.
    ASSERT_TRUE(driver().RunUntilScene(CtrTitle::kSynopsisScene));
    World& world = *World::Instance();
    // Asks for a save and gives it ten frames, so that there is data for the wipe to remove.
    world.SaveData();
    driver().Run(10);
    DebugOptions options;
    ASSERT_TRUE(options.Run("데이터초기화"));
    ASSERT_TRUE(driver().RunUntil([&] { return driver().engine().application().quitRequested(); }, 600));
    // The request alone does not end the app in the test. Processing the quit here brings anything
    // written on the way out into the file check below.
    driver().engine().ProcessQuit();
    bool posted = false;
    // Looks through every request since the start, not just those after the wipe, so a single post
    // of real user data to this path would also fail the body check.
    for (const auto& request : driver().server().requests()) {
        if (request.method == "POST" && request.path == "/api/user-data") {
            posted = true;
            EXPECT_EQ(request.body, "{}");
        }
    }
    EXPECT_TRUE(posted);
    std::vector<std::string> left;
    for (const auto& file : std::filesystem::recursive_directory_iterator(driver().engine().dataDir())) {
        // Only regular files count as leftovers; empty folders may stay.
        if (file.is_regular_file()) {
            left.push_back(file.path().filename().string());
        }
    }
    // The preferences file may remain, but nothing beside it.
    EXPECT_TRUE(left.empty() || left == std::vector<std::string>{"prefs.json"})
        << ::testing::PrintToString(left);
    // Since that file is allowed to exist, its content is checked as well. The default of 0 makes
    // a missing key and a stored 0 equally acceptable.
    EXPECT_EQ(driver().engine().preferences().GetInt("InitLoad", 0), 0);
}

}  // namespace
}  // namespace campz::test

#endif
