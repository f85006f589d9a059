/*
 * Drives the region map through its arrows, swipes and map buttons, and steps time in frames of a
 * sixtieth of a second. A page change sets the new page at once, covers the view against input,
 * then fades and zooms; 21 frames, 0.35 s, see it through. A layer sets up its locks and markers
 * at its first fade-in, so the group's level and the marked maps must be set before that. With no
 * preparation controller here, pressing a map pays the fuel and starts the search directly, and
 * closing depends on whether a lobby is present.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game_state/data/MgrData.h"
#include "game_state/screens/ILobbyController.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/GameObject.h"
#include "tests/world_map/region/RegionMapFixture.h"
#include "title_lobby/lobby/LobbyController.h"
#include "world_map/region/MapItem.h"

namespace campz::test {
namespace {

class RegionMapTest : public RegionMapFixture {
protected:
    bool Shown(int32_t page) { return Layer(page).uiObject->activeSelf(); }
    float LayerAlpha(int32_t page) { return Layer(page).canvasGroup->alpha(); }
    MapItem& Button(int32_t page, std::size_t index) { return *Layer(page).mapItems.at(index); }
    float ArrowX(const platform::Ref<platform::Image>& arrow) {
        return arrow->transform().anchoredPosition().x;
    }
};

TEST_F(RegionMapTest, OpeningTurnsMultiTouchOffAndPlacesTheArrowsAfterATenthThenBobsThem) {
    // Moved to 0 by hand, so the checks can tell whether the view has placed the arrows yet.
    map->leftArrow->transform().anchoredPosition({0.f, 0.f});
    map->rightArrow->transform().anchoredPosition({0.f, 0.f});
    Run(1);
    EXPECT_FALSE(engine().System<platform::InputSystem>().multiTouchEnabled());
    // Five frames in all are about 0.083 s, still short of the 0.1 s; the three after them reach
    // about 0.133 s.
    Run(4);
    EXPECT_FLOAT_EQ(ArrowX(map->leftArrow), 0.f) << "not before 0.1 s";
    EXPECT_FALSE(map->blockPanel->activeSelf());
    Run(3);
    // The tolerance of 5 allows for the frames the bob has already run. It moves each arrow 20
    // units inwards in 0.3 s, from 629 to 609, and then back.
    EXPECT_NEAR(ArrowX(map->leftArrow), -629.f, 5.f) << "placed, the bob begun";
    EXPECT_NEAR(ArrowX(map->rightArrow), 629.f, 5.f);
    EXPECT_TRUE(map->blockPanel->activeSelf()) << "the first page change runs";
    Run(17);  // 0.3 s after the placing: at the far end of the bob
    EXPECT_NEAR(ArrowX(map->leftArrow), -609.f, 0.5f);
    EXPECT_NEAR(ArrowX(map->rightArrow), 609.f, 0.5f);
    Run(18);
    EXPECT_NEAR(ArrowX(map->leftArrow), -629.f, 0.5f) << "and back";
}

TEST_F(RegionMapTest, EachPageFadesItsArrowsPicturesAndLayerWhileTheCoverTakesInputForAChange) {
    Open();
    struct Case {
        int32_t page;
        float left;
        float right;
        float scale;
    };
    // Opening ends on page 0, so this order makes every case a real change. The last one jumps
    // from page 2 straight to 0, which the arrows cannot do.
    for (const Case& c : {Case{1, 1.f, 1.f, 2.4f}, Case{2, 1.f, 0.f, 1.f}, Case{0, 0.f, 1.f, 5.1f}}) {
        SCOPED_TRACE(c.page);
        map->MapState(c.page);
        EXPECT_TRUE(map->blockPanel->activeSelf());
        Run(12);  // 0.2 s: the arrows are there, the zoom is not
        EXPECT_FLOAT_EQ(map->leftArrow->alpha(), c.left);
        EXPECT_FLOAT_EQ(map->rightArrow->alpha(), c.right);
        EXPECT_NE(Scale(), c.scale);
        EXPECT_TRUE(map->blockPanel->activeSelf());
        Run(9);  // 0.35 s
        EXPECT_FLOAT_EQ(Scale(), c.scale);
        // The other two pages are checked as well, so a layer or picture left over from the page
        // before is noticed.
        for (int32_t page = 0; page < 3; ++page) {
            EXPECT_FLOAT_EQ(PictureAlpha(page), page == c.page ? 1.f : 0.f) << page;
            EXPECT_EQ(Shown(page), page == c.page) << page;
            EXPECT_FLOAT_EQ(LayerAlpha(page), page == c.page ? 1.f : 0.f) << page;
        }
        EXPECT_FALSE(map->blockPanel->activeSelf());
        EXPECT_EQ(map->mapState, c.page);
    }
}

TEST_F(RegionMapTest, TheArrowsTurnOnePageAtATimeAndDoNothingAtTheEnds) {
    Open();
    map->LeftArrowClick();
    EXPECT_FALSE(map->isPageing) << "the left arrow on the first page";
    EXPECT_FALSE(map->blockPanel->activeSelf());
    map->RightArrowClick();
    EXPECT_TRUE(map->isPageing);
    // The page number changes when the change starts, not when it ends; isPageing tells whether it
    // still runs.
    EXPECT_EQ(map->mapState, 1);
    map->RightArrowClick();
    EXPECT_EQ(map->mapState, 1) << "ignored while the change runs";
    // Without this wait the next click would be ignored like the one before it.
    Run(21);
    EXPECT_FALSE(map->isPageing);
    map->RightArrowClick();
    Run(21);
    map->RightArrowClick();
    EXPECT_FALSE(map->isPageing) << "the right arrow on the last page";
    EXPECT_EQ(map->mapState, 2);
    map->LeftArrowClick();
    Run(21);
    EXPECT_EQ(map->mapState, 1);
}

TEST_F(RegionMapTest, ASwipeTurnsThePageBeyondThreeUnitsAndSpringsBackOtherwise) {
    Open();
    struct Case {
        float units;
        int32_t from;
        int32_t to;
    };
    // Negative units swipe to the left, towards the next page.
    for (const Case& c : {Case{-2.9f, 0, 0}, Case{-3.2f, 0, 1}, Case{-3.2f, 1, 2}, Case{-5.f, 2, 2},
                          Case{2.9f, 2, 2}, Case{3.2f, 2, 1}, Case{3.2f, 1, 0}, Case{5.f, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.units << " on page " << c.from);
        ASSERT_EQ(map->mapState, c.from);
        SwipeUnits(c.units);
        EXPECT_EQ(map->mapState, c.to);
        EXPECT_TRUE(map->blockPanel->activeSelf()) << "a change runs after every release";
        Run(21);
        // Holds for the cases that stay as well: the drag has altered the zoom, and the change
        // back to the same page restores it.
        EXPECT_FLOAT_EQ(Scale(), RegionMapRules::Look(c.to).scale);
        EXPECT_TRUE(Shown(c.to));
    }
}

TEST_F(RegionMapTest, ADragZoomsAsItGoesAndFadesTheLayersOnceBeyondOneUnit) {
    Open();
    platform::PointerInput& pointer = engine().System<platform::PointerInput>();
    pointer.Down({640.f, kSwipeY});
    // Half a unit is 36 pixels. It zooms by 0.5 / 5 = 0.1 but is too short to fade the layers.
    pointer.Move({640.f - 0.5f * kPixelsPerUnit, kSwipeY});
    EXPECT_NEAR(Scale(), 5.1f - 0.1f, 1e-3f);
    EXPECT_FALSE(map->isFadeOut);
    // Drags are measured from where the pointer went down, not from the last move: 2 units give 2
    // / 5 = 0.4 in all, and 2 / 10 = 0.2 for the next picture.
    pointer.Move({640.f - 2.f * kPixelsPerUnit, kSwipeY});
    EXPECT_NEAR(Scale(), 5.1f - 0.4f, 1e-3f);
    EXPECT_NEAR(PictureAlpha(1), 0.2f, 1e-3f);
    EXPECT_TRUE(map->isFadeOut);
    Run(19);  // 0.3 s
    EXPECT_FALSE(Shown(0)) << "faded out in 0.3 s";
    // This move is beyond one unit too, but isFadeOut is already set, so no second fade begins.
    pointer.Move({640.f - 2.5f * kPixelsPerUnit, kSwipeY});
    EXPECT_FALSE(Shown(0)) << "not faded in again within the drag";
    // Released at 2.5 units, short of the 3 that turn a page, so page 0 comes back.
    pointer.Up({640.f - 2.5f * kPixelsPerUnit, kSwipeY});
    EXPECT_FALSE(map->isFadeOut) << "the spring back clears it";
    Run(21);
    EXPECT_TRUE(Shown(0));
    EXPECT_FLOAT_EQ(Scale(), 5.1f);
}

TEST_F(RegionMapTest, LayersLockButtonsBelowTheirMapsLevelAndMarkOnlyOpenOnesOnceAtTheFirstFadeIn) {
    // The level and both marked maps are set before the view opens, because page 0 reads them at
    // its first fade-in.
    world().groupInfo.Level(4);
    MgrData::Instance()->mapIdHelp = 102;
    MgrData::Instance()->mapIdBoss = 202;  // needs level 5
    Open();
    EXPECT_EQ(Button(0, 3).mapID, 104);
    EXPECT_TRUE(Button(0, 3).btnMap->interactable());
    EXPECT_FALSE(Button(0, 3).objLock->activeSelf());
    MapUIControl& first = Layer(0);
    EXPECT_TRUE(first.bHelp);
    // The boss map 202 belongs to page 1, so page 0 has no boss marker whatever the level.
    EXPECT_FALSE(first.bBoss);
    const platform::Vector2 button = Button(0, 1).transform().anchoredPosition();
    // The marker is placed relative to the button of map 102, 100 to the right and 50 up.
    const platform::Vector2 marker = first.helpImage->transform().anchoredPosition();
    EXPECT_FLOAT_EQ(marker.x, button.x + 100.f);
    EXPECT_FLOAT_EQ(marker.y, button.y + 50.f);
    EXPECT_TRUE(first.helpImage->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(first.helpImage->alpha(), 1.f);
    EXPECT_EQ(first.ImageMap->sprite(), "Region_Map_01");

    map->MapState(1);
    Run(21);
    MapUIControl& second = Layer(1);
    EXPECT_EQ(Button(1, 2).mapID, 203);
    EXPECT_TRUE(Button(1, 0).btnMap->interactable()) << "map 201 opens at level 4";
    EXPECT_FALSE(Button(1, 1).btnMap->interactable());
    EXPECT_TRUE(Button(1, 1).objLock->activeSelf());
    EXPECT_FALSE(second.bBoss) << "the boss map is locked";
    EXPECT_FALSE(second.bossBg->gameObject().activeSelf());

    // Page 2 has not been shown yet, so it takes the new level and boss map. Page 1 was set up at
    // level 4 and keeps that state.
    world().groupInfo.Level(20);
    MgrData::Instance()->mapIdBoss = 301;
    map->MapState(2);
    Run(21);
    MapUIControl& third = Layer(2);
    EXPECT_EQ(Button(2, 0).mapID, 301);
    EXPECT_TRUE(third.bBoss);
    EXPECT_TRUE(third.bossBg->gameObject().activeSelf());
    Run(30);  // the glow pulses towards transparent
    EXPECT_LT(third.bossBg->alpha(), 1.f);
    // Only the background glows; the boss picture itself stays opaque.
    EXPECT_FLOAT_EQ(third.bossImage->alpha(), 1.f);

    map->MapState(1);
    Run(21);
    // Map 202 needs level 5 and the group is now at 20, yet the button stays locked.
    EXPECT_FALSE(Button(1, 1).btnMap->interactable()) << "set up once, at its first fade-in";
}

TEST_F(RegionMapTest, APageWithEveryButtonLockedShowsItsLockedPicture) {
    // The help map is on this page, and at the fixture's level 1 all of its buttons are locked, so
    // the marker must be held back.
    MgrData::Instance()->mapIdHelp = 301;
    map->MapState(2);
    Run(21);
    EXPECT_EQ(Layer(2).ImageMap->sprite(), "Region_Map_03_Lock");
    EXPECT_FALSE(Layer(2).bHelp) << "no help marker on a locked button";
    EXPECT_FALSE(Layer(2).helpImage->gameObject().activeSelf());
}

TEST_F(RegionMapTest, WithoutAPreparationAMapStartsTheSearchByTheStartRuleThenFadesToBlackAndLoads) {
    PlayerInfo& survivor = Survivor(1);
    world().battleType = BattleMode_Type::ArcadeMode;
    // Set before page 1 first fades in, or the button of map 203 would be locked.
    world().groupInfo.Level(6);
    world().CountFuel(5);
    MgrData::Instance()->GetMapInfo(203)->weaponType = 1;
    survivor.playerItemSlot01 = 0;
    Open();
    map->MapState(1);
    Run(21);
    ASSERT_TRUE(Press(Button(1, 2).btnMap));
    EXPECT_EQ(world().mapID, 203);
    // The start costs 2 fuel, and it is taken in the press itself, as are the mode change and the
    // save: no frame has run since.
    EXPECT_EQ(world().CountFuel(), 3) << "paid";
    EXPECT_EQ(world().battleType, BattleMode_Type::SearchMode);
    EXPECT_TRUE(world().bBestWeapon);
    EXPECT_EQ(world().groupInfo.totalCount_UseBattleItem, 1);
    EXPECT_EQ(countingWorld().saves.size(), 1u);
    platform::Image& black = *Layer(1).blackFade;
    EXPECT_TRUE(black.gameObject().activeSelf());
    Press(Button(1, 2).btnMap);  // a second tap while the fade runs
    Run(kFramesPerSecond);
    EXPECT_FALSE(manager().bLoading) << "no load before black";
    EXPECT_EQ(world().CountFuel(), 3) << "a second press while fading pays nothing";
    // Together with the second before, this makes 1.5 s and one frame, when the picture is fully
    // black and the load may begin.
    Run(kFramesPerSecond / 2 + 1);
    EXPECT_FLOAT_EQ(black.alpha(), 1.f);
    EXPECT_TRUE(manager().bLoading);
    EXPECT_TRUE(world().bFromSearch);
    Run(3 * kFramesPerSecond);
    // One load in spite of two presses.
    EXPECT_EQ(battleLoads, 1);
}

TEST_F(RegionMapTest, ARefusedDirectStartShowsItsToastAndNoFade) {
    struct Case {
        int32_t fuel;
        bool infected;
        const char* toast;
        bool warning;
    };
    // The first row has less than the 2 fuel a start costs. The second has enough, but its
    // survivor is infected. Only the lack of fuel plays the warning sound.
    for (const Case& c : {Case{1, false, PanelMapDetail::kNoFuelToast, true},
                          Case{5, true, PanelMapDetail::kNoSurvivorToast, false}}) {
        SCOPED_TRACE(c.toast);
        // The survivor is created once and used again by the second row, which changes just its
        // state.
        if (world().listPlayer.empty()) {
            Survivor();
        }
        world().currentPlayerInfo->stateSerum = c.infected ? 1 : 0;
        world().CountFuel(c.fuel);
        world().groupInfo.Level(6);
        toasts().middleText->text("");
        // Calls the layer directly, so the page need not be opened; index 2 is map 203.
        Layer(1).LoadMap(2);
        Run(kFramesPerSecond / 2);  // a toast over one still showing waits for it
        EXPECT_EQ(MiddleToast(), c.toast);
        EXPECT_EQ(Played(Sounds(), "common_sfx_tooltip_warning"), c.warning);
        EXPECT_EQ(world().CountFuel(), c.fuel);
        EXPECT_FALSE(Layer(1).blackFade->gameObject().activeSelf());
        EXPECT_TRUE(countingWorld().saves.empty());
    }
}

TEST_F(RegionMapTest, ClosingLoadsTheLobbyInASceneOfItsOwnAndOtherwiseGivesTheLobbyItsBars) {
    // No lobby controller is registered here, so closing has to load the lobby's scene.
    map->CloseMap();
    Run(3 * kFramesPerSecond);
    EXPECT_EQ(lobbyLoads, 1);
}

TEST_F(RegionMapTest, ClosingInTheLobbyShowsItsBarsAndHidesTheView) {
    platform::GameObject& holder = platform::GameObject::Create("LobbyController");
    holder.SetActive(false);
    LobbyController& lobby = holder.AddComponent<LobbyController>();
    // Filling the slot is what lets the closing map find a lobby, and so makes it show the bars
    // instead of loading a scene.
    ILobbyController::slot.Fill(lobby);
    for (auto* bar : {&lobby.UI_Top, &lobby.UI_Bottom, &lobby.UI_Center}) {
        platform::GameObject& group = platform::GameObject::Create("bar");
        // The bars start hidden, so the checks below prove that closing shows them.
        group.SetActive(false);
        *bar = group;
    }
    map->CloseMap();
    EXPECT_TRUE(lobby.UI_Top->activeSelf());
    EXPECT_TRUE(lobby.UI_Bottom->activeSelf());
    EXPECT_TRUE(lobby.UI_Center->activeSelf());
    EXPECT_FALSE(map->gameObject().activeSelf());
    // As long as the load gets in the test before, so a load that should not happen would be
    // counted.
    Run(3 * kFramesPerSecond);
    EXPECT_EQ(lobbyLoads, 0);
}

}  // namespace
}  // namespace campz::test
