/*
 * Checks the world map inside the real lobby: which panel the lobby places, how the back key
 * leaves it level by level, and that it can be opened again. The order matters, since each back
 * press acts on the state the previous one left.
 */
#include <gtest/gtest.h>

#include "game_state/data/MgrData.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "tests/support/LobbyFixture.h"
#include "title_lobby/neighbours/CtrMapPanel.h"
#include "world_map/WorldMapTemplates.h"
#include "world_map/map/MapPanel.h"
#include "world_map/map/SelectStageIcon.h"
#include "world_map/sortie/PanelMapDetail.h"

namespace campz::test {
namespace {

constexpr int kDebounceFrames = 31;

// "Lobby Main" with the world map's templates registered, as the app registers them.
class LobbyWorldMapTest : public LobbyFixture {
protected:
    LobbyWorldMapTest() {
        // Registered before OpenLobby, because the lobby takes the map from the templates when it
        // places it. The level and the finished tutorial are set beforehand too, so the lobby
        // opens with them.
        WorldMapTemplates::Register(driver().engine().templates());
        MgrData::Instance()->InitMapInfo();
        MgrTutorial::Instance()->indexTutorial = MgrTutorial::Instance()->indexTutorialEnd + 1;
        world().groupInfo.Level(3);
        OpenLobby();
    }
    void BackAndWait() {
        // The key is held for the next frame alone, which Step then runs. The 31 frames after it,
        // about half a second, let the next press count as a new one.
        driver().HoldBack(driver().frame() + 1, 1);
        driver().Step();
        driver().Run(kDebounceFrames);
    }
};

TEST_F(LobbyWorldMapTest, TheLobbyPlacesTheRealMapWhichItsBackKeyClosesAndItsButtonOpensAgain) {
    lobby().OpenMap();
    auto* map = dynamic_cast<MapPanel*>(CtrMapPanel::Instance());
    ASSERT_NE(map, nullptr) << "the world map replaces the stand-in";
    EXPECT_EQ(&map->gameObject(), lobby().maps.get());
    ASSERT_GE(map->stages.size(), 4u);
    EXPECT_EQ(map->PanelMapDetail_.get(), map->_PanelMapDetail.get());

    // As the tutorial's hand presses them: icon 2, then the explore button.
    map->stages[2]->ClickActionStage();
    driver().Run(20);
    EXPECT_EQ(world().mapID, 102);
    map->ClickMapReady();
    EXPECT_TRUE(map->_PanelMapDetail->gameObject().activeSelf());
    EXPECT_FALSE(map->objMap->activeSelf());

    BackAndWait();
    EXPECT_FALSE(map->_PanelMapDetail->gameObject().activeSelf()) << "the detail goes first";
    EXPECT_TRUE(map->objMap->activeSelf());
    BackAndWait();
    EXPECT_FALSE(lobby().maps->activeSelf()) << "then the map goes home";
    EXPECT_FALSE(popups().objQuit->activeSelf());

    lobby().OpenMap();
    EXPECT_TRUE(lobby().maps->activeSelf());
    EXPECT_TRUE(map->icons[1]->_button->interactable());
    // Opening the map a second time must not add another listener, or one tap would run the action
    // twice.
    EXPECT_EQ(map->icons[1]->_button->onClick.listenerCount(), 1u);
}

}  // namespace
}  // namespace campz::test
