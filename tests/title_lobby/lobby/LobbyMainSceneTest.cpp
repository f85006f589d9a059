/*
 * These cases check the lobby scene as built: which references are connected, which screens start
 * hidden and what happens in the first half second. The first case compares object addresses,
 * since two fields must lead to the same object and not to a similar one. The second writes to the
 * world before opening the lobby and then lets the frames run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game_state/screens/ILobbyController.h"
#include "game_state/screens/IMgrPopupObject.h"
#include "platform/ui/Canvas.h"
#include "tests/support/LobbyFixture.h"
#include "title_lobby/lobby/hud/LobbyMain_ResourceInfo.h"
#include "title_lobby/neighbours/CtrCampManages.h"
#include "title_lobby/neighbours/CtrMapPanel.h"
#include "title_lobby/neighbours/PanelStore.h"

namespace campz::test {
namespace {

class LobbyMainSceneTest : public LobbyFixture {};

TEST_F(LobbyMainSceneTest, TheBuilderWiresTheControllerTheBackKeyAndTheNeighboursStandIns) {
    OpenLobby();
    EXPECT_EQ(ILobbyController::slot.get(), &lobby());
    EXPECT_EQ(IMgrPopupObject::slot.get(), &popups());
    EXPECT_EQ(lobby().CanvasViewLobby(), lobby().canvasViewLobby_.get());
    EXPECT_TRUE(lobby().lobbyGroupInfo.alive() && lobby().lobbyResourceInfo.alive() &&
                lobby().lobbySurvivalInfo.alive());
    EXPECT_EQ(lobby().lobbyResourceInfo->survivalInfo.get(), lobby().lobbySurvivalInfo.get());
    EXPECT_TRUE(lobby().loadingProcess.alive() && lobby().panelSurvivorGroup.alive());
    // The panels must sort above the lobby's own canvas, or they would be drawn behind it.
    EXPECT_GT(lobby().canvasPanels->GetComponent<platform::Canvas>()->sortingOrder(),
              popups().canvasLobby->GetComponent<platform::Canvas>()->sortingOrder());

    // The camp's and world map's screens come from their templates, hidden until opened.
    for (const platform::GameObject* screen :
         {&lobby().ctrCampManages->gameObject(), &lobby().panelStore->gameObject(), lobby().maps.get()}) {
        EXPECT_FALSE(screen->activeSelf());
        EXPECT_EQ(screen->parent(), lobby().canvasPanels.get());
    }
    EXPECT_EQ(&popups().ctrMapPanel->gameObject(), lobby().maps.get());
    EXPECT_FALSE(popups().objQuit->activeSelf());

    // A stand-in says once, when it wakes, that its screen is not built.
    lobby().OpenSurvivor();
    lobby().OpenBook();
    driver().Step();
    EXPECT_EQ(driver().Lines("[Lobby] Camp/CtrCampManages is not built").size(), 1u);
}

TEST_F(LobbyMainSceneTest, TheLobbyPlaysItsMusicAndSetsItsDataHalfASecondIn) {
    // Set before the lobby opens, so the text can show 42 only if the opening reads it.
    world().CountBullet(42);
    OpenLobby();
    // Half a second is 30 frames at 60 a second; five more leave a margin.
    driver().Run(35);
    EXPECT_TRUE(lobby()._bInit);
    EXPECT_EQ(lobby().lobbyResourceInfo->textCountBullet->text(), "42");
    const std::vector<std::string> sounds = SoundsSince();
    // The two names are searched for, so their order and other sounds played meanwhile do not
    // matter.
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "bgm_lobby_default"), sounds.end());
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "lobby_amb_default"), sounds.end());
}

}  // namespace
}  // namespace campz::test
