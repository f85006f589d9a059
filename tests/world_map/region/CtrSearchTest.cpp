/*
 * Drives the search lobby built into the sortie fixture's scene. Opening a map hides the lobby and
 * shows the detail; the survivor and item choices take the detail's place and give it back when
 * closed. The lobby stays hidden through all of this and returns only when the detail itself is
 * closed. Fuel is shown and checked here but not spent.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_state/data/MgrData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "tables/map.h"
#include "tests/world_map/sortie/SortieFixture.h"
#include "world_map/region/CtrSearch.h"
#include "world_map/region/MapControl.h"
#include "world_map/region/MapItem.h"
#include "world_map/region/RegionMapScene.h"

namespace campz::test {
namespace {

// The search lobby built into the fixture's scene, over a survivor and a group at level 6.
class CtrSearchTest : public SortieFixture {
protected:
    // The survivor, level and fuel are in place before the lobby is built, because its start
    // writes the fuel into the text. The instance can be fetched only after the build, and the
    // frames let the start run.
    CtrSearchTest() {
        Survivor(1, 1);
        world().groupInfo.Level(6);
        world().CountFuel(1234);
        RegionMapScene::BuildSearchLobby(platform::SceneManager::GetActiveScene());
        search = *CtrSearch::Instance();
        Run(kFramesPerSecond / 2);
    }

    platform::GameObject& Lobby() { return *search->canvasLobbySearch; }
    bool DetailShown() { return search->panelMapDetail->gameObject().activeSelf(); }
    PanelMapDetail& Detail() { return *search->panelMapDetail; }
    // The card records each survivor it is given, so a test can tell how often it was refreshed
    // and with whom.
    RecordingPlayerCard& Card() { return *Detail().ctrPlayerCard->GetComponent<RecordingPlayerCard>(); }
    MapUIControl& Layer(int32_t page) {
        return *Lobby().FindChild("MapControl")->GetComponent<MapControl>()->Layer(page);
    }

    platform::Ref<CtrSearch> search;
};

TEST_F(CtrSearchTest, ItsStartMarksTheGameStartedAndShowsTheFuel) {
    EXPECT_TRUE(world().bStart);
    EXPECT_EQ(search->textFuelCount->text(), "1234");
    EXPECT_TRUE(Lobby().activeSelf());
    EXPECT_FALSE(DetailShown());
}

TEST_F(CtrSearchTest, AMapOpensTheDetailInSearchModeOverTheLobbyAndPaysNothing) {
    // Starts in another mode, so the check for SearchMode proves that the press changed it.
    world().battleType = BattleMode_Type::ArcadeMode;
    MgrData::Instance()->GetMapInfo(203)->weaponType = 3;
    // Shows page 1 without a wait, so its button can be pressed. Pages and buttons count from 0:
    // index 2 on page 1 is map 203.
    Layer(1).FadeIn(0.f);
    ASSERT_TRUE(Press(Layer(1).mapItems.at(2)->btnMap));
    EXPECT_EQ(world().mapID, 203);
    EXPECT_EQ(world().battleType, BattleMode_Type::SearchMode);
    EXPECT_TRUE(DetailShown());
    ASSERT_NE(Detail().mapData, nullptr);
    EXPECT_EQ(Detail().mapData->_id, 203);
    EXPECT_EQ(Detail().bestWeaponType, 3);
    EXPECT_FALSE(Lobby().activeSelf());
    EXPECT_EQ(world().CountFuel(), 1234);
    EXPECT_FALSE(Layer(1).blackFade->gameObject().activeSelf());

    Run(kFramesPerSecond / 2);
    ASSERT_TRUE(Press(Detail().buttonClose));
    EXPECT_FALSE(DetailShown());
    EXPECT_TRUE(Lobby().activeSelf()) << "the detail's close gives the lobby its view again";
}

TEST_F(CtrSearchTest, TheChoicePanelsOpenInPlaceOfTheDetailAndCloseBackToItWithTheCurrentSurvivor) {
    search->OpenMapDetail();
    Detail().bestWeaponType = 0;
    search->OpenPlayerChange();
    EXPECT_FALSE(DetailShown());
    EXPECT_TRUE(search->panelPlayerChange->gameObject().activeSelf());
    EXPECT_EQ(search->panelPlayerChange->bestWeaponType, 0);
    // Taken while the choice is open, so the one further entry checked below comes from closing
    // it.
    const std::size_t shown = Card().shown.size();
    search->ClosePlayerChange();
    EXPECT_TRUE(DetailShown());
    EXPECT_FALSE(search->panelPlayerChange->gameObject().activeSelf());
    ASSERT_EQ(Card().shown.size(), shown + 1);
    EXPECT_EQ(Card().shown.back(), world().currentPlayerInfo->playerID);

    search->OpenItemChange();
    EXPECT_FALSE(DetailShown());
    EXPECT_TRUE(search->panelItemChange->gameObject().activeSelf());
    EXPECT_FALSE(Lobby().activeSelf());
    search->CloseItemChange();
    EXPECT_TRUE(DetailShown());
    EXPECT_FALSE(search->panelItemChange->gameObject().activeSelf());

    // Closing the detail, unlike closing a choice panel, brings the lobby back.
    search->ClosePanel(Detail().gameObject());
    EXPECT_TRUE(Lobby().activeSelf());
    EXPECT_FALSE(DetailShown());
}

}  // namespace
}  // namespace campz::test
