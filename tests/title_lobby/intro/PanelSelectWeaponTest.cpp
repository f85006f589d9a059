/*
 * Drives the weapon panel by direct calls as well as by real presses and swipes, and checks where
 * its list comes to rest, which item is selected and what a pick leaves behind. The fixture
 * prepares World and loads a scene holding just this panel, but leaves the first Step to each
 * test, so a test can still move the items before the list first snaps. A drag's end sets the
 * selected weapon, and the select button turns that weapon into a survivor in World, a filled card
 * and a save.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/result/PanelFindPlayer.h"
#include "game_state/data/MgrData.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/world/World.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/PointerInput.h"
#include "tests/title_lobby/intro/IntroFixture.h"
#include "title_lobby/intro/PanelSelectWeapon.h"
#include "title_lobby/intro/PanelSelectWeaponLayout.h"
#include "title_lobby/intro/PanelSelectWeapon_Item.h"
#include "title_lobby/intro/PanelSelectWeapon_ScrollRectSnap.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace campz::test {
namespace {

constexpr const char* kPanel = "Canvas_Weapons/PanelSelectWeapon(Clone)";

class PanelSelectWeaponTest : public IntroFixture {
protected:
    PanelSelectWeaponTest() {
        World& world = *World::Instance();
        world.bStart = true;
        world.InitializeData();
        // The template has to be registered before the scene loads, because the scene's builder
        // instantiates it.
        PanelSelectWeaponLayout::Register(driver.engine().templates());
        driver.engine().sceneRegistry().Register("Weapons", [](platform::Scene&) {
            platform::GameObject& canvas = ScreenLayout::Canvas("Canvas_Weapons", 10).gameObject();
            // One canvas unit a pixel, so that a centre marker halfway between two items is exactly so.
            canvas.GetComponent<platform::CanvasScaler>()->uiScaleMode(
                platform::CanvasScaler::ScaleMode::ConstantPixelSize);
            platform::Object::Instantiate(PanelSelectWeaponLayout::kTemplate, &canvas);
        });
        driver.LoadScene("Weapons");
    }

    static PanelSelectWeapon& Panel() {
        return *ScreenDriver::Find(kPanel)->GetComponent<PanelSelectWeapon>();
    }
    static PanelSelectWeapon_ScrollRectSnap& Snap() {
        return *ScreenDriver::Find(std::string(kPanel) + "/scroll")
                    ->GetComponent<PanelSelectWeapon_ScrollRectSnap>();
    }
    static float ListX() { return Snap().panel->transform().anchoredPosition().x; }
    // Puts the list at x in one call, so a test can choose the exact spot a drag is released at.
    static void MoveList(float x) { Snap().LerpToBttn(x); }
    // Which items show their enabled look.
    static std::vector<bool> Looks() {
        // An item counts as enabled only when its enabled object is active and its disabled one is
        // not, so an item showing both or neither reads as false.
        std::vector<bool> looks;
        for (const auto& item : Panel().listItem) {
            looks.push_back(item->objEnable->activeSelf() && !item->objDisable->activeSelf());
        }
        return looks;
    }
    // The looks expected when one item is selected; index must lie within the panel's items, as
    // the write is unchecked.
    static std::vector<bool> Only(int index) {
        std::vector<bool> looks(PanelSelectWeaponLayout::kItems, false);
        looks[static_cast<std::size_t>(index)] = true;
        return looks;
    }
};

// Released anywhere, the list snaps once to the item nearest its centre; halfway between two items the
// later one wins.
TEST_F(PanelSelectWeaponTest, AfterADragTheListSnapsOnceToTheNearestItemATieGoingToTheLaterOne) {
    driver.Step();
    EXPECT_EQ(ListX(), -200.f);  // the first snap, onto the first item
    EXPECT_EQ(Looks(), Only(0));
    // The items rest at -200, -600, -1000 and -1400. Released at -450 the list is 150 from item 1
    // and 250 from item 0, so it goes to -600; -800 is 200 from both item 1 and item 2, so item 2
    // wins. The last two releases lie beyond either end and must settle on the end items.
    const struct {
        float releasedAt;
        int32_t item;
        float snapsTo;
    } releases[] = {{-450.f, 1, -600.f}, {-800.f, 2, -1000.f}, {500.f, 0, -200.f}, {-5000.f, 3, -1400.f}};
    for (const auto& r : releases) {
        SCOPED_TRACE(r.releasedAt);
        Snap().StartDrag();
        // Starting a drag takes the enabled look from every item until the next snap gives it to
        // one.
        EXPECT_EQ(Looks(), std::vector<bool>(PanelSelectWeaponLayout::kItems, false));
        MoveList(r.releasedAt);
        driver.Step();
        EXPECT_EQ(ListX(), r.releasedAt);  // no snap while the drag runs
        Snap().EndDrag();
        driver.Step();
        EXPECT_EQ(ListX(), r.snapsTo);
        EXPECT_EQ(Panel().indexWeapon, r.item);
        EXPECT_EQ(Looks(), Only(r.item));
        // Moves the list off its item without a new drag; a snap that ran each frame would pull it
        // back.
        MoveList(r.releasedAt);
        driver.Step();
        EXPECT_EQ(ListX(), r.releasedAt);  // once per drag
    }

    // A real swipe over the list ends in a snap too.
    const platform::Vector2 centre = platform::PointerInput::Current()
                                         .RectOf(*ScreenDriver::Find(std::string(kPanel) + "/scroll"))
                                         .center();
    // The last release left the list at -5000, so it goes back to the first item before the swipe.
    MoveList(-200.f);
    driver.Swipe(centre, {centre.x - 400.f, centre.y});
    driver.Step();
    // A remainder of 0 means the list rests exactly on an item, for example -600 + 200 = -400.
    // Which item the swipe reaches is left open, as long as it is past the first.
    EXPECT_EQ(std::fmod(ListX() + 200.f, 400.f), 0.f);
    EXPECT_LT(ListX(), -200.f);
}

TEST_F(PanelSelectWeaponTest, TheItemSpacingAndTheOffsetAreWholeNumbers) {
    for (std::size_t n = 0; n < Snap().bttn.size(); ++n) {
        // Places the items at 200.9, 602.7, 1004.5 and so on, before the first Step, so that the
        // panel measures these positions.
        Snap().bttn[n]->transform().anchoredPosition({200.9f + 401.8f * static_cast<float>(n), 0.f});
    }
    driver.Step();
    EXPECT_EQ(Snap().bttnDistance, 401);
    EXPECT_EQ(Snap().offsetSize, 200);
    Snap().StartDrag();
    MoveList(-1000.f);
    Snap().EndDrag();
    driver.Step();
    EXPECT_EQ(Panel().indexWeapon, 2);
    // The snap uses the truncated figures, 200 + 2 * 401 = 1002, and not the item's real position
    // of 1004.5.
    EXPECT_EQ(ListX(), -1002.f);
}

// The select button picks the selected weapon's survivor once; OK opens the lobby behind the loading
// screen.
TEST_F(PanelSelectWeaponTest, SelectAddsTheFirstSurvivorOnceAndOkOpensTheLobby) {
    MgrData::Instance()->mapIdHelp = 101;  // odds a rescue draw of the card's own would use
    driver.Step();
    Panel().SelectItem(3);
    ASSERT_TRUE(driver.Press(std::string(kPanel) + "/btnSelect"));
    World& world = *World::Instance();
    ASSERT_EQ(world.listPlayer.size(), 1u);
    EXPECT_EQ(world.listPlayer[0]->playerID, 11);
    EXPECT_EQ(world.indexFavoriteWeapon, 3);
    const PanelFindPlayer& found = *Panel().panelFindPlayer;
    EXPECT_TRUE(found.gameObject().activeSelf());
    // The panel was handed its survivor and has not drawn one itself.
    EXPECT_FALSE(found.bFindPlayer);
    const RecordingCard& card = *found.ctrPlayerCard->GetComponent<RecordingCard>();
    EXPECT_EQ(card.shown, (std::vector<RecordingCard::Shown>{{11, 0, 1}}));
    EXPECT_EQ(found.imgChain->sprite(), "chain_tier_1");
    const std::optional<GameData::WorldData> saved =
        UserGameDataStore::StoredSection(&GameData::UserGameData::worldData);
    ASSERT_TRUE(saved && saved->listPlayer);
    EXPECT_EQ(saved->listPlayer->size(), 1u);

    // Selecting another weapon first makes a second pick visible, since it would turn the
    // favourite from 3 to 0.
    Panel().SelectItem(0);
    EXPECT_FALSE(driver.Press(std::string(kPanel) + "/btnSelect"));
    // Calls the handler directly, past the button that no longer takes a press, so the panel
    // itself has to refuse the second pick.
    Panel().ClickSelect();
    EXPECT_EQ(world.listPlayer.size(), 1u);
    EXPECT_EQ(world.indexFavoriteWeapon, 3);
    EXPECT_EQ(card.shown.size(), 1u);

    driver.Run(30);
    ASSERT_TRUE(driver.Press(std::string(kPanel) + "/PanelFindPlayer/btnOK"));
    ASSERT_TRUE(driver.RunUntilScene(PanelSelectWeapon::kLobbyScene));
    EXPECT_FALSE(driver.Lines("scene Lobby Main | loading screen on").empty());
}

}  // namespace
}  // namespace campz::test
