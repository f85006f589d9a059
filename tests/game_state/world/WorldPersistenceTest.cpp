/*
 * Takes the game state through saving, restarting and loading against a real save file, and checks
 * what survives. StartApp begins a new run of the app, StartGame brings its World up, and the
 * section loads fill the managers from the store's current record. Saving goes first to that
 * record in memory and then to the file, so tests wait for the stored copy before they read it or
 * start again. Other tests plant an edited record in the store to see how a load repairs, fills in
 * or makes a section.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/Managers.h"
#include "game_state/data/MgrData.h"
#include "game_state/missions/MgrMission.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/save/DataConverter.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/scene/Object.h"
#include "platform/storage/FileSystem.h"
#include "tables/playerbook_table.h"
#include "tests/game_state/save/GameStartFixture.h"

namespace {

using campz::test::GameStartFixture;
using GameData::UserGameData;

class WorldPersistence : public GameStartFixture {
protected:
    // Builds the record from the live managers and encodes it as text, so a single string
    // comparison covers every section at once.
    static std::string LiveRecord() { return platform::JsonEncodeText(*DataConverter::CreateUserGameData()); }
};

TEST_F(WorldPersistence, FirstStartSavesTheNewGameAndASecondStartRestoresEverySection) {
    StartApp();
    World& world = StartGame();
    LoadTimerSections();
    // The file is written some time after the save call, so it may be read only after this wait.
    WaitForStoredCurrent();
    const platform::Json fresh = *StoredSave();
    EXPECT_EQ(fresh["worldData"]["countWater"], 50);
    EXPECT_EQ(fresh["worldData"]["countFood"], 70);
    EXPECT_EQ(fresh["worldData"]["totalCountPlayerSlot"], 5);
    EXPECT_TRUE(MgrNetwork::Instance()->IsDataInitialized());

    // A played game in every section, each saved by its owner.
    world.CountDay(12);
    world.CountBullet(500);
    world.LevelWaterInven(2);
    world.AddNewPlayer(3, 2, 1);
    world.AddNewPlayer(10, 1, 0);
    MgrData& data = *MgrData::Instance();
    data.listMapInfo[1]->listStageInfo_Hard[3] = MapStageInfo{1, 2};
    data.stateFacebookLike = 1;
    data.stateSpecialReward = 1;
    data.listBookSubRewardInfo[0] = 2;
    data.CreateDispatchItem();
    // Fills listMissionInfo before entry 4 is written below.
    MgrMission::Instance()->InitMissionInfo();
    MgrMission::Instance()->listMissionInfo[4].level = 3;
    MgrTutorial::Instance()->indexTutorial = 21;
    world.SaveData();
    data.SaveData_Map();
    data.SaveData_InAppPurchase();
    data.SaveData_Friend();
    data.SaveData_Book();
    data.SaveData_Dispatch();
    MgrMission::Instance()->SaveData_Mission();
    MgrTutorial::Instance()->SaveData_Tutorial();
    // What the device holds: the live state as of the saves.
    const std::string played = platform::JsonEncodeText(*store().Current);
    // The next StartApp reads the file, so the last save has to be on the device before it begins.
    WaitForStoredCurrent();

    StartApp();
    StartGame();
    LoadTimerSections();
    // The live state is encoded again after the restart and has to match the earlier record
    // character for character.
    EXPECT_EQ(LiveRecord(), played);
}

TEST_F(WorldPersistence, NothingIsSavedBeforeTheStateIsLoadedAndTheLoadRunsOnce) {
    StartApp();
    MgrData::Instance()->SaveData_Map();  // before World's first frame: the gate is closed
    World& world = *World::Instance();
    // Set before the step, so that World's first frame passes without loading. The gate then stays
    // closed although the frame has run.
    world.bStart = true;
    engine().Step();
    world.SaveData();
    MgrData::Instance()->SaveData_Map();
    // Neither the record in memory nor the file may exist, since a save at this point would store
    // a state that was never loaded.
    EXPECT_FALSE(store().Current.has_value());
    EXPECT_FALSE(platform::FileSystem::Exists(SaveFile()));

    // The first call loads and opens the gate, after which the store has a current record to copy.
    world.InitializeData();
    world.CountDay(40);
    UserGameData other = *store().Current;
    // The 99 is bait: a second load would take it over, while a load that runs once leaves the
    // live 40 in place.
    other.worldData->countDay = 99;
    store().SetCurrent(other);
    world.InitializeData();
    EXPECT_EQ(world.CountDay(), 40);
}

TEST_F(WorldPersistence, CapacitiesFollowTheStoreLevelsAfterALoad) {
    StartApp();
    StartGame();
    UserGameData saved = *store().Current;
    // Level 0 holds 100, so the saved 500 must come back as 100. Level 2 holds 300, so the 250 of
    // food fit and stay.
    saved.worldData->levelWaterInven = 0;
    saved.worldData->countWater = 500;
    saved.worldData->levelFoodInven = 2;
    saved.worldData->countFood = 250;
    saved.worldData->countDay = 7;
    store().SetCurrent(saved);
    // Puts the edited record on the device, where the next run of the app will look for it.
    store().SaveLocalNow();
    WaitForStoredCurrent();

    StartApp();
    World& world = StartGame();
    EXPECT_EQ(world.TotalCountWater(), 100);
    EXPECT_EQ(world.CountWater(), 100);
    EXPECT_EQ(world.TotalCountFood(), 300);
    EXPECT_EQ(world.CountFood(), 250);
}

// Each section load: what follows the application of a saved section, and what happens without one.
TEST_F(WorldPersistence, SectionLoadsFinishOrMakeTheirSections) {
    StartApp();
    StartGame();
    MgrData& data = *MgrData::Instance();
    MgrMission& missions = *MgrMission::Instance();
    MgrTutorial& tutorial = *MgrTutorial::Instance();
    const std::size_t pages = playerbook_table::Instance().Rows.size();
    // Each case runs prepare, then load, then check. The first edits the record to be loaded and
    // may also disturb the live state, and the last gets the record as it stands after the load.
    struct Case {
        const char* name;
        std::function<void(UserGameData&)> prepare;
        std::function<void()> load;
        std::function<void(const UserGameData&)> check;
    };
    const std::vector<Case> cases = {
        {"map without records", [](UserGameData& d) { d.mapData->listMapInfo.reset(); },
         [&] { data.LoadData_Map(); },
         [&](const UserGameData& d) {
             EXPECT_FALSE(data.listMapInfo.empty());
             EXPECT_FALSE(d.mapData->listMapInfo.has_value());  // made afresh, not saved
         }},
        {"map absent", [](UserGameData& d) { d.mapData.reset(); }, [&] { data.LoadData_Map(); },
         [](const UserGameData& d) { EXPECT_TRUE(d.mapData.has_value()); }},
        {"flags absent", [](UserGameData& d) { d.inAppPurchaseData.reset(); },
         [&] { data.LoadData_InAppPurchase(); },
         [](const UserGameData& d) { EXPECT_TRUE(d.inAppPurchaseData.has_value()); }},
        {"friends absent",
         [&](UserGameData& d) {
             d.friendData.reset();
             // Empties the live list too, so the 6 entries found afterwards must have been made by
             // the load.
             data.listMissionInfo_Friend.clear();
         },
         [&] { data.LoadData_Friend(); },
         [&](const UserGameData& d) {
             EXPECT_TRUE(d.friendData.has_value());
             EXPECT_EQ(data.listMissionInfo_Friend.size(), 6u);
         }},
        {"book of fewer pages", [](UserGameData& d) { d.bookData->listBookSubRewardInfo = {{2}}; },
         [&] { data.LoadData_Book(); },
         [&](const UserGameData&) {
             // The saved book has one page with the value 2. The load keeps that entry and fills
             // the list with zeros up to the page count of the table.
             ASSERT_EQ(data.listBookSubRewardInfo.size(), pages);
             EXPECT_EQ(data.listBookSubRewardInfo[0], 2);
             EXPECT_EQ(data.listBookSubRewardInfo[pages - 1], 0);
         }},
        {"book absent", [](UserGameData& d) { d.bookData.reset(); }, [&] { data.LoadData_Book(); },
         [&](const UserGameData& d) {
             // The case before left a 2 on the first page, so a list of zeros shows that the book
             // was made anew.
             EXPECT_EQ(data.listBookSubRewardInfo, std::vector<int32_t>(pages, 0));
             ASSERT_TRUE(d.bookData.has_value());
             EXPECT_EQ(d.bookData->listBookSubRewardInfo->size(), pages);
         }},
        {"dispatch absent", [](UserGameData& d) { d.dispatchData.reset(); },
         [&] { data.LoadData_Dispatch(); },
         [](const UserGameData& d) { EXPECT_TRUE(d.dispatchData.has_value()); }},
        {"missions saved",
         [](UserGameData& d) {
             // Two daily missions are saved, and only the first has a 1 as its stateMission, the
             // third number.
             d.missionData->listDailyMissionInfo = {{{3, 0, 1}, {5, 0, 0}}};
         },
         [&] { missions.LoadData_Mission(); },
         [&](const UserGameData&) {
             ASSERT_EQ(missions.listDailyMission.size(), 2u);
             EXPECT_EQ(missions.listDailyMissionInfo[0].stateMission, 1);
         }},
        {"missions absent",
         [&](UserGameData& d) {
             d.missionData.reset();
             // Cleared so that the 26 entries checked below cannot be left over from an earlier
             // case.
             missions.listMissionInfo.clear();
         },
         [&] { missions.LoadData_Mission(); },
         [&](const UserGameData& d) {
             EXPECT_EQ(missions.listMissionInfo.size(), 26u);
             EXPECT_EQ(missions.listDailyMission.size(), 2u);
             EXPECT_TRUE(d.missionData.has_value());
         }},
        {"tutorial with arcade locked",
         [](UserGameData& d) {
             d.tutorialData->stateButton_Arcade = 0;
             d.tutorialData->stateButton_Store = 1;
         },
         [&] { tutorial.LoadData_Tutorial(); },
         [&](const UserGameData&) {
             // The arcade button is enabled even though its saved state is 0, while the store
             // button follows its saved 1 and dispatch stays disabled.
             EXPECT_TRUE(tutorial.bEnableButton_Arcade);
             EXPECT_TRUE(tutorial.bEnableButton_Store);
             EXPECT_FALSE(tutorial.bEnableButton_Dispatch);
         }},
        {"tutorial absent",
         [&](UserGameData& d) {
             d.tutorialData.reset();
             // A live value that the load has to overwrite, as there is no saved tutorial to take
             // it from.
             tutorial.indexTutorial = 20;
         },
         [&] { tutorial.LoadData_Tutorial(); },
         [&](const UserGameData& d) {
             EXPECT_EQ(tutorial.indexTutorial, 0);
             EXPECT_TRUE(tutorial.bEnableButton_Arcade);
             EXPECT_FALSE(tutorial.bEnableButton_Survivor);
             ASSERT_TRUE(d.tutorialData.has_value());
             // The newly made section is saved with the arcade already unlocked.
             EXPECT_EQ(d.tutorialData->stateButton_Arcade, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken from the live state, which earlier cases have changed, so each case builds on the
        // ones before it. The order of the table matters.
        UserGameData before = *DataConverter::CreateUserGameData();
        c.prepare(before);
        store().SetCurrent(before);
        c.load();
        // The record is fetched again here because a load that makes a missing section also saves
        // it.
        c.check(*store().Current);
    }
}

TEST_F(WorldPersistence, BackgroundSavesForegroundKeepsTheScreenOnQuitSavesAllButDispatch) {
    StartApp();
    World& world = StartGame();
    platform::Application& app = engine().application();

    world.CountDay(8);
    // Losing the focus has two effects: the screen may sleep again and the state is saved.
    app.RaiseFocus(false);
    EXPECT_FALSE(app.neverSleep());
    EXPECT_EQ(store().Current->worldData->countDay, 8);
    app.RaiseFocus(true);
    EXPECT_TRUE(app.neverSleep());

    world.CountDay(30);
    // The 7 is changed only in memory. Quitting must leave it out of the record, while the day and
    // the tutorial index go in.
    MgrData::Instance()->levelDispatch = 7;
    MgrTutorial::Instance()->indexTutorial = 9;
    engine().preferences().SetString("quit-probe", "written");
    app.RaiseQuit();
    EXPECT_EQ(store().Current->worldData->countDay, 30);
    EXPECT_EQ(store().Current->tutorialData->indexTutorial, 9);
    EXPECT_NE(store().Current->dispatchData->levelDispatch, 7);
    // Reads the preferences file itself, since asking the preferences object would not show that
    // quitting wrote them out.
    const std::optional<std::string> prefs =
        platform::FileSystem::ReadText(engine().preferences().filePath());
    ASSERT_TRUE(prefs.has_value());
    EXPECT_NE(prefs->find("quit-probe"), std::string::npos);
}

TEST_F(WorldPersistence, ADestroyedWorldNoLongerHearsTheBackground) {
    StartApp();
    World& world = StartGame();
    platform::Object::Destroy(world.gameObject());
    engine().Step();
    // Set by hand to the state that a World still listening would undo: losing the focus would
    // turn it off, as in the test above.
    engine().application().neverSleep(true);
    engine().application().RaiseFocus(false);
    EXPECT_TRUE(engine().application().neverSleep());
}

TEST_F(WorldPersistence, AnUnreadableSaveIsKeptAsideAndTheNewGameSavedBesideIt) {
    ASSERT_TRUE(platform::FileSystem::CreateDirectories(SaveFile().parent_path()));
    // The JSON breaks off before its closing braces, so it cannot be parsed.
    ASSERT_TRUE(
        platform::FileSystem::WriteAtomic(SaveFile(), std::string(R"({"worldData":{"countDay":"x")")));
    // Made before the app starts, so that the error logged while reading the save is caught.
    platform::LogCapture log;
    StartApp();
    StartGame();
    WaitForStoredCurrent();
    const auto aside = SaveFile().string() + ".corrupt-1";
    // The file kept aside must hold the same bytes as the broken save.
    EXPECT_EQ(platform::FileSystem::ReadText(aside),
              std::optional<std::string>(R"({"worldData":{"countDay":"x")"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "kept as __user_game_data__.bin.corrupt-1"));
}

}  // namespace
