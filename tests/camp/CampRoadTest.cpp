#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "camp/CampTemplates.h"
#include "camp/buildings/CampManageCamp.h"
#include "camp/buildings/UpgradePopups.h"
#include "camp/dispatch/CtrDispatch.h"
#include "camp/dispatch/CtrDispatchReady.h"
#include "camp/dispatch/CtrDispatchResult.h"
#include "camp/dispatch/PanelDispatch_Item.h"
#include "camp/dispatch/PanelDispatch_Item_Search.h"
#include "camp/dispatch/PanelDispatch_Ready_PlayerItem.h"
#include "camp/manage/CtrCampManages.h"
#include "camp/recruit/PanelSearch.h"
#include "camp/recruit/PanelSearchSlot.h"
#include "camp/recruit/PanelSearch_PlayerInfo.h"
#include "framework/Managers.h"
#include "game_state/data/MgrData.h"
#include "game_state/events/ServerEventLogger.h"
#include "game_state/records/DispatchItemInfo.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/save/DataConverter.h"
#include "game_state/time/MgrTime.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "platform/random/ScriptedRandom.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Json.h"
#include "platform/time/TimeSpan.h"
#include "platform/ui/Button.h"
#include "tests/support/CampFixture.h"
#include "tests/support/TempDir.h"
#include "title_lobby/lobby/hud/LobbyMain_SurvivalInfo.h"
#include "title_lobby/lobby/map/LobbySwipeMap.h"
#include "title_lobby/lobby/menu/PanelLobbyWarring.h"

namespace campz::test {
namespace {

// A reveal of the search: 1 s, six slots 0.2 s apart, 0.5 s; in frames of 1/60 s with a margin.
constexpr int kRevealFrames = 175;

// The data folder both runs share; made before the first run's app.
struct SharedDataFolder {
    TempDir folder;

    ScreenOptions Options() const {
        ScreenOptions options;
        options.dataDir = folder.path();
        return options;
    }
};

// What the first run leaves for the second to load.
struct Expected {
    int32_t waterTank = 0;
    int32_t farm = 0;
    int32_t wood = 0;
    int32_t caps = 0;
    int32_t exp = 0;
    PlayerInfo hired;
    std::vector<int32_t> squad;
};

// The camp played from the lobby to the save: the real "Lobby Main" with the camp registered, a new game
// on the manual clock in a fresh data folder and scripted draws; then a second app on the same folder.
class CampRoadTest : private SharedDataFolder, public CampLobbyFixture {
protected:
    CampRoadTest() : CampLobbyFixture(Options()) {}

    // The framework (the data store keeps the save on the device), then the device's game or a new one.
    void StartApp(bool startFirst = false) {
        const platform::Task<void> start = OrvaneLib::Managers::InitAsync(
            OrvaneLib::CI::AgeType::None, OrvaneLib::OrientationType::Landscape, true, false, false);
        ASSERT_TRUE(driver().RunUntil([&start] { return start.IsCompleted(); }));
        if (startFirst) {
            // The frame a device's title gives before the load, in which the world starts the managers'
            // reading and writing of their sections.
            driver().Run(1);
        }
        // As the title does before it loads the game.
        world().bStart = true;
        world().InitializeData();
    }
    void NewGame() {
        auto source = std::make_unique<platform::ScriptedRandom>(11);
        random_ = source.get();
        driver().engine().random(std::move(source));
        StartApp();
        // The tutorial over, with every bottom-bar button it unlocks on the way.
        MgrTutorial& tutorial = *MgrTutorial::Instance();
        tutorial.indexTutorial = MgrTutorial::kTutorialOver;
        tutorial.stateButton_Survivor = tutorial.stateButton_Store = tutorial.stateButton_Arcade =
            tutorial.stateButton_BookList = tutorial.stateButton_Dispatch = 1;
        tutorial.ShowUnlockedButtons();
        tutorial.SaveData_Tutorial();

        world().CountWood(500);
        world().CountCap(5'000);
        world().totalCountPlayerSlot = static_cast<int32_t>(world().listPlayer.size()) + 5;
        world().SaveData();
        OpenLobby();
        // The day's banner slides over the middle of the screen, and away.
        driver().Run(30);
        const platform::Ref<platform::GameObject> banner =
            lobby().panelLobbyWarring->GetComponent<PanelLobbyWarring>()->dayObject;
        ASSERT_TRUE(driver().RunUntil([banner] { return !banner.alive() || !banner->activeInHierarchy(); }));
        driver().Run(10);
    }
    static platform::GameObject* Below(const platform::GameObject& root, std::string_view name) {
        for (platform::GameObject* child : root.children()) {
            platform::GameObject* found = child->name() == name ? child : Below(*child, name);
            if (found != nullptr) {
                return found;
            }
        }
        return nullptr;
    }
    // A press of the named button somewhere under the root, as a player's touch.
    static void Press(const platform::GameObject& root, std::string_view name) {
        platform::GameObject* child = Below(root, name);
        ASSERT_NE(child, nullptr) << name;
        platform::Button* button = child->GetComponent<platform::Button>();
        ASSERT_TRUE(button != nullptr && button->Press()) << name;
    }
    camp::CtrCampManages& campPanel() {
        return *dynamic_cast<camp::CtrCampManages*>(lobby().ctrCampManages.get());
    }
    camp::PanelSearch& search() {
        LobbySwipeMap& swipe = *platform::GameObject::Find("LobbyMap")->GetComponent<LobbySwipeMap>();
        return *swipe._PanelSearch->GetComponent<camp::PanelSearch>();
    }
    static std::vector<std::string> CampEvents() {
        std::vector<std::string> types;
        for (const ServerEventLogger::EventEntry& event : ServerEventLogger::Instance()->QueuedEvents()) {
            if (event.event_type == "facility_upgrade" || event.event_type.starts_with("dispatch_")) {
                types.push_back(event.event_type);
            }
        }
        return types;
    }

    // The camp button opens the camp on its camp tab, whose water tank row upgrades the tank at once.
    void UpgradeTheWaterTankFromItsRow() {
        ASSERT_TRUE(driver().Press("Canvas_Lobby/UI_Bottom/menuBottom/btnAgit"));
        driver().Run(30);
        ASSERT_TRUE(campPanel().gameObject().activeSelf());
        const int32_t level = world().LevelWaterInven();
        camp::CampManageCamp& camp = *campPanel().panels[0]->GetComponent<camp::CampManageCamp>();
        Press(camp.itemWaterInven->gameObject(), "btnUpgrade");
        EXPECT_EQ(world().LevelWaterInven(), level + 1);
        Press(campPanel()._CtrCampTopbar->gameObject(), "buttonBackHome");
        driver().Run(30);
    }

    // The farm's lobby popup starts its timed construction.
    void StartTheFarmFromItsLobbyPopup() {
        LobbyMain_SurvivalInfo& survival = *lobby().lobbySurvivalInfo;
        Press(survival.gameObject(), "btnFarm");
        driver().Run(5);
        auto* farm = survival.objPopupFarm->GetComponentInChildren<camp::Popup_Upgarade_Farm>(true);
        ASSERT_NE(farm, nullptr);
        Press(farm->gameObject(), "objUpgrade");
        EXPECT_TRUE(MgrTime::Instance()->bBuilding04);
    }

    // The day's free search and the hire of its first candidate, with the stats its popup showed.
    void SearchForFreeAndHire(PlayerInfo& hired) {
        ASSERT_TRUE(driver().Press("Canvas_Lobby/UI_Bottom/menuBottom/btnSearch"));
        driver().Run(40);
        const int32_t bullets = world().CountBullet();
        Press(search().gameObject(), "buttonSearch");
        driver().Run(kRevealFrames);
        EXPECT_EQ(world().CountBullet(), bullets) << "the day's first search is free";
        camp::PanelSearchSlot& slot = *search()._PanelSearchSlot[0];
        Press(slot.gameObject(), "button");
        camp::PanelSearch_PlayerInfo& popup = *search().panelDetailInfo;
        ASSERT_TRUE(popup.gameObject().activeSelf());
        const PlayerInfo shown = popup.playerInfo;
        const std::size_t owned = world().listPlayer.size();
        Press(*popup.objBuyButton, "buttonBuy");
        Press(*popup.objPopup, "buttonBuy");
        ASSERT_EQ(world().listPlayer.size(), owned + 1);
        hired = *world().listPlayer.back();
        EXPECT_EQ(hired.playerID, shown.playerID);
        EXPECT_EQ(hired.playerTier, shown.playerTier);
        EXPECT_FLOAT_EQ(hired.velkrastDamage, shown.velkrastDamage);
        EXPECT_EQ(hired.magazine, shown.magazine);
        Press(search().gameObject(), "buttonBack");
        driver().Run(40);
    }

    // The clock moves past the farm's end, and the lobby's countdown completes it.
    void LetTheFarmComplete(int32_t level) {
        clock().Advance(platform::TimeSpan::FromHours(30).Ticks() * 100);
        ASSERT_TRUE(driver().RunUntil([this, level] { return world().LevelFarm() == level + 1; }, 600));
        EXPECT_FALSE(MgrTime::Instance()->bBuilding04);
    }

    // Three offers as a new game's first setting rolls them, each of the easiest difficulty, needing two
    // survivors armed as the first two a squad may take.
    void OfferThreeMissions() {
        // The hire made the leader; two more survivors stand for the camp's other hires.
        world().AddNewPlayer(1, 1, 0);
        world().AddNewPlayer(2, 1, 0);
        std::vector<int32_t> weapons;
        for (std::size_t i = 0; i < world().listPlayer.size() && weapons.size() < 2; ++i) {
            const PlayerInfo& survivor = *world().listPlayer[i];
            if (static_cast<int32_t>(i) != world().indexPlayer && survivor.playerID != -1) {
                weapons.push_back(survivor.playerWeaponType);
            }
        }
        ASSERT_EQ(weapons.size(), 2u) << "two survivors besides the leader";
        for (int offer = 0; offer < 3; ++offer) {
            // The place, infection chance 0, 60 minutes, the easiest difficulty, two survivors, their arms.
            random_->QueueRangeInt({offer, 0, kMissionMinutes, 0, 2, weapons[0], weapons[1]});
        }
        MgrData::Instance()->FirstDispatchSetting();
        ASSERT_EQ(random_->pending(), 0u);
        ASSERT_EQ(MgrData::Instance()->listDispatchItem.size(), 3u);
    }

    camp::CtrDispatch& board() { return *campPanel().panels[3]->GetComponent<camp::CtrDispatch>(); }
    std::shared_ptr<DispatchItemInfo> FirstOffer() { return MgrData::Instance()->listDispatchItem.front(); }
    camp::PanelDispatch_Item& EntryOf(const std::shared_ptr<DispatchItemInfo>& mission) {
        for (const auto& item : board().items) {
            if (item->info == mission) {
                return *item;
            }
        }
        ADD_FAILURE() << "no entry shows the mission";
        return *board().items.front();
    }

    // The lobby's dispatch button opens the board; the first offer's squad choice ticks every survivor
    // it may take, which meets its needs, and sends them.
    void SendASquad(std::vector<int32_t>& squad) {
        ASSERT_TRUE(driver().Press("Canvas_Lobby/UI_Bottom/menuBottom/btnDispatch"));
        driver().Run(30);
        const std::shared_ptr<DispatchItemInfo> mission = FirstOffer();
        camp::PanelDispatch_Item& entry = EntryOf(mission);
        Press(*entry.objMode[camp::PanelDispatch_Item::kReadyView], "btnDispatch");
        driver().Run(30);
        camp::CtrDispatchReady& ready = *board().panelReady;
        ASSERT_TRUE(ready.gameObject().activeSelf());
        int ticked = 0;
        for (const auto& item : ready.listPlayerItem) {
            if (item->bActive && ticked < 2) {
                ASSERT_TRUE(item->btnPlayer->Press()) << "a tick on the survivor";
                ++ticked;
            }
        }
        ASSERT_TRUE(ready.objDispatchButton->activeSelf()) << "the squad meets the needs";
        Press(ready.gameObject(), "btnDispatch");
        ASSERT_EQ(mission->state, DispatchItemState::active);
        squad = mission->listPlayer;
        ASSERT_EQ(squad.size(), 2u);
        driver().Run(30);
        Press(campPanel()._CtrCampTopbar->gameObject(), "buttonBackHome");
        driver().Run(30);
    }

    // Back on the board after the clock's move, the mission shows finished; its result is claimed.
    void ClaimTheResult(const std::vector<int32_t>& squad, int32_t& exp) {
        const std::shared_ptr<DispatchItemInfo> mission = FirstOffer();
        ASSERT_TRUE(driver().Press("Canvas_Lobby/UI_Bottom/menuBottom/btnDispatch"));
        driver().Run(60);
        EXPECT_EQ(mission->state, DispatchItemState::finish);
        auto& view = *EntryOf(mission)
                          .objMode[camp::PanelDispatch_Item::kRunningView]
                          ->GetComponent<camp::PanelDispatch_Item_Search>();
        ASSERT_TRUE(view.objFinish->activeInHierarchy()) << "the mission shows finished";
        Press(*view.objFinish, "btnDispatchResult");
        driver().Run(10);
        camp::CtrDispatchResult& result =
            *board().gameObject().GetComponentInChildren<camp::CtrDispatchResult>(true);
        ASSERT_TRUE(result.gameObject().activeInHierarchy());
        const int32_t before = world().Exp();
        const int32_t gained = result.exp;
        Press(result.gameObject(), "btnReward");
        exp = world().Exp();
        EXPECT_EQ(exp, before + gained);
        EXPECT_GT(gained, 0);
        EXPECT_EQ(mission->state, DispatchItemState::disable);
        for (const int32_t uniqueID : squad) {
            EXPECT_EQ(world().GetPlayerInfoByUniqueID(uniqueID)->stateDispatch, 0) << uniqueID;
        }
        driver().Run(10);
        Press(campPanel()._CtrCampTopbar->gameObject(), "buttonBackHome");
        driver().Run(30);
    }

    platform::ManualClock& clock() { return driver().clock(); }

    static constexpr int32_t kMissionMinutes = 60;
    platform::ScriptedRandom* random_ = nullptr;
};

TEST_F(CampRoadTest, TheCampPlayedFromTheLobbyIsLoadedExactlyByTheNextRun) {
    NewGame();
    ASSERT_FALSE(HasFatalFailure());
    const int32_t tank = world().LevelWaterInven();
    const int32_t farm = world().LevelFarm();

    UpgradeTheWaterTankFromItsRow();
    ASSERT_FALSE(HasFatalFailure());
    StartTheFarmFromItsLobbyPopup();
    ASSERT_FALSE(HasFatalFailure());
    Expected expected;
    SearchForFreeAndHire(expected.hired);
    ASSERT_FALSE(HasFatalFailure());
    OfferThreeMissions();
    ASSERT_FALSE(HasFatalFailure());
    SendASquad(expected.squad);
    ASSERT_FALSE(HasFatalFailure());
    LetTheFarmComplete(farm);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_LT(world().CountWood(), 500);
    EXPECT_LT(world().CountCap(), 5'000);
    ClaimTheResult(expected.squad, expected.exp);
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(CampEvents(),
              (std::vector<std::string>{"facility_upgrade", "dispatch_started", "dispatch_completed"}));
    expected.waterTank = world().LevelWaterInven();
    expected.farm = world().LevelFarm();
    expected.wood = world().CountWood();
    expected.caps = world().CountCap();
    EXPECT_EQ(expected.waterTank, tank + 1);
    EXPECT_EQ(expected.farm, farm + 1);
    world().SaveData();
    driver().Run(30);
    const std::string saved = platform::JsonEncodeText(DataConverter::ConvertWorldData());
    const std::string savedDispatch = platform::JsonEncodeText(DataConverter::ConvertDispatchData());

    // The next run on the same device.
    Restart();
    CampTemplates::Register(driver().engine().templates());
    StartApp(true);
    EXPECT_EQ(platform::JsonEncodeText(DataConverter::ConvertWorldData()), saved)
        << "the world as it was left";
    EXPECT_EQ(world().Exp(), expected.exp);
    for (const int32_t uniqueID : expected.squad) {
        ASSERT_NE(world().GetPlayerInfoByUniqueID(uniqueID), nullptr);
        EXPECT_EQ(world().GetPlayerInfoByUniqueID(uniqueID)->stateDispatch, 0) << "the squad is home";
    }
    EXPECT_EQ(world().LevelWaterInven(), expected.waterTank);
    EXPECT_EQ(world().LevelFarm(), expected.farm);
    EXPECT_EQ(world().CountWood(), expected.wood);
    EXPECT_EQ(world().CountCap(), expected.caps);
    ASSERT_FALSE(world().listPlayer.empty());
    const std::shared_ptr<PlayerInfo> found = world().GetPlayerInfoByUniqueID(expected.hired.uniqueID);
    ASSERT_NE(found, nullptr) << "the hired survivor";
    const PlayerInfo& loaded = *found;
    EXPECT_EQ(loaded.uniqueID, expected.hired.uniqueID);
    EXPECT_EQ(loaded.playerID, expected.hired.playerID);
    EXPECT_EQ(loaded.playerTier, expected.hired.playerTier);
    EXPECT_EQ(loaded.playerGrade, expected.hired.playerGrade);
    EXPECT_FLOAT_EQ(loaded.velkrastDamage, expected.hired.velkrastDamage);
    EXPECT_EQ(loaded.magazine, expected.hired.magazine);
    EXPECT_FALSE(MgrTime::Instance()->bBuilding04) << "no construction runs on";
    // The lobby's start reads the mission list in.
    OpenLobby();
    EXPECT_EQ(world().LevelFarm(), expected.farm);
    EXPECT_EQ(platform::JsonEncodeText(DataConverter::ConvertDispatchData()), savedDispatch)
        << "the missions as they were left";
    for (const auto& mission : MgrData::Instance()->listDispatchItem) {
        EXPECT_NE(mission->state, DispatchItemState::active) << "the claimed mission is gone";
        EXPECT_NE(mission->state, DispatchItemState::finish) << "the claimed mission is gone";
    }
}

}  // namespace
}  // namespace campz::test
