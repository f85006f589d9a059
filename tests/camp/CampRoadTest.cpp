#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "camp/CampTemplates.h"
#include "camp/buildings/CampManageCamp.h"
#include "camp/buildings/UpgradePopups.h"
#include "camp/manage/CtrCampManages.h"
#include "camp/recruit/PanelSearch.h"
#include "camp/recruit/PanelSearchSlot.h"
#include "camp/recruit/PanelSearch_PlayerInfo.h"
#include "framework/Managers.h"
#include "game_state/events/ServerEventLogger.h"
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
    PlayerInfo hired;
};

// The camp played from the lobby to the save: the real "Lobby Main" with the camp registered, a new game
// on the manual clock in a fresh data folder and scripted draws; then a second app on the same folder.
class CampRoadTest : private SharedDataFolder, public CampLobbyFixture {
protected:
    CampRoadTest() : CampLobbyFixture(Options()) {}

    // The framework (the data store keeps the save on the device), then the device's game or a new one.
    void StartApp() {
        const platform::Task<void> start = OrvaneLib::Managers::InitAsync(
            OrvaneLib::CI::AgeType::None, OrvaneLib::OrientationType::Landscape, true, false, false);
        ASSERT_TRUE(driver().RunUntil([&start] { return start.IsCompleted(); }));
        // As the title does before it loads the game.
        world().bStart = true;
        world().InitializeData();
    }
    void NewGame() {
        driver().engine().random(std::make_unique<platform::ScriptedRandom>(11));
        StartApp();
        MgrTutorial::Instance()->indexTutorial = MgrTutorial::kTutorialOver;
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
        lobby().ClickPlayerSearch();
        driver().Run(40);
        const int32_t bullets = world().CountBullet();
        search().Search();
        driver().Run(kRevealFrames);
        EXPECT_EQ(world().CountBullet(), bullets) << "the day's first search is free";
        camp::PanelSearchSlot& slot = *search()._PanelSearchSlot[0];
        slot.ClickPlayerItem();
        camp::PanelSearch_PlayerInfo& popup = *search().panelDetailInfo;
        ASSERT_TRUE(popup.gameObject().activeSelf());
        const std::size_t owned = world().listPlayer.size();
        popup.ClickBuyPlayer();
        popup.ClickBuyPopup();
        ASSERT_EQ(world().listPlayer.size(), owned + 1);
        hired = *world().listPlayer.back();
        search().ClosePanel();
        driver().Run(40);
    }

    // The clock moves past the farm's end, and the lobby's countdown completes it.
    void LetTheFarmComplete(int32_t level) {
        clock().Advance(platform::TimeSpan::FromHours(30).Ticks() * 100);
        ASSERT_TRUE(driver().RunUntil([this, level] { return world().LevelFarm() == level + 1; }, 600));
        EXPECT_FALSE(MgrTime::Instance()->bBuilding04);
    }

    platform::ManualClock& clock() { return driver().clock(); }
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
    // The dispatch board's steps come here: a squad meeting an offer's needs sent out, and after the
    // clock's move below the mission shown finished and its result claimed.
    LetTheFarmComplete(farm);
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(CampEvents(), std::vector<std::string>{"facility_upgrade"});
    expected.waterTank = world().LevelWaterInven();
    expected.farm = world().LevelFarm();
    expected.wood = world().CountWood();
    expected.caps = world().CountCap();
    EXPECT_EQ(expected.waterTank, tank + 1);
    EXPECT_EQ(expected.farm, farm + 1);
    EXPECT_LT(expected.wood, 500);
    EXPECT_LT(expected.caps, 5'000);
    world().SaveData();
    driver().Run(30);
    const std::string saved = platform::JsonEncodeText(DataConverter::ConvertWorldData());

    // The next run on the same device.
    Restart();
    CampTemplates::Register(driver().engine().templates());
    StartApp();
    EXPECT_EQ(platform::JsonEncodeText(DataConverter::ConvertWorldData()), saved)
        << "the world as it was left";
    EXPECT_EQ(world().LevelWaterInven(), expected.waterTank);
    EXPECT_EQ(world().LevelFarm(), expected.farm);
    EXPECT_EQ(world().CountWood(), expected.wood);
    EXPECT_EQ(world().CountCap(), expected.caps);
    ASSERT_FALSE(world().listPlayer.empty());
    const PlayerInfo& loaded = *world().listPlayer.back();
    EXPECT_EQ(loaded.uniqueID, expected.hired.uniqueID);
    EXPECT_EQ(loaded.playerID, expected.hired.playerID);
    EXPECT_EQ(loaded.playerTier, expected.hired.playerTier);
    EXPECT_EQ(loaded.playerGrade, expected.hired.playerGrade);
    EXPECT_FLOAT_EQ(loaded.velkrastDamage, expected.hired.velkrastDamage);
    EXPECT_EQ(loaded.magazine, expected.hired.magazine);
    EXPECT_FALSE(MgrTime::Instance()->bBuilding04) << "no construction runs on";
    OpenLobby();
    EXPECT_EQ(world().LevelFarm(), expected.farm);
}

}  // namespace
}  // namespace campz::test
