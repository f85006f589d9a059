/*
 * Checks the store screen around its tabs: which tab opens, how the screen slides in and closes,
 * and whether the header follows the world's counters. The lobby opens the store and remembers the
 * chosen tab, so the tests look at both sides, including whether the lobby view beneath still
 * receives touches. Opening needs frames for the slide, while closing and header updates are read
 * back at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "game_state/world/World.h"
#include "platform/ui/CanvasRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Text.h"
#include "tests/world_map/store/StoreFixture.h"
#include "world_map/store/PanelStore_ResourceInfo.h"

namespace campz::test {
namespace {

class StoreScreen : public StoreFixture {
protected:
    // Reads the tab panel's own flag, which says nothing about whether the store around it is
    // open. A tab without a panel counts as not shown.
    bool TabShown(int tab) {
        const platform::GameObject* panel = store().panels[static_cast<std::size_t>(tab)].get();
        return panel != nullptr && panel->activeSelf();
    }
    // The lobby view takes touches through its raycaster; a missing one counts as off.
    bool LobbyViewOn() {
        const platform::CanvasRaycaster* rays = lobby().canvasViewLobby_->GraphicRaycaster.get();
        return rays != nullptr && rays->enabled();
    }
    std::string TabSprite(int tab) { return store().buttons[static_cast<std::size_t>(tab)]->sprite(); }
};

TEST_F(StoreScreen, TheFirstOpeningShowsTheBulletTabAndAChosenTabIsShownAgainOnReopening) {
    OpenLobby();
    lobby().OpenStore();
    driver().Run(30);
    ASSERT_TRUE(store().gameObject().activeSelf());
    EXPECT_TRUE(TabShown(3));
    EXPECT_FALSE(TabShown(2));
    EXPECT_EQ(TabSprite(3), store().spriteActive.name);
    EXPECT_EQ(TabSprite(2), store().spriteDefault.name);
    EXPECT_EQ(lobby().indexStoreTab, 3);
    EXPECT_FALSE(LobbyViewOn());

    // The choice is saved in the lobby and not just in the store, so the OpenStore call without
    // arguments further down returns to tab 2 and not to 3.
    store().ButtonAction(2);
    EXPECT_EQ(lobby().indexStoreTab, 2);
    store().ClosePanel();
    EXPECT_FALSE(store().gameObject().activeSelf());
    EXPECT_TRUE(LobbyViewOn());
    lobby().OpenStore();
    driver().Run(30);
    EXPECT_TRUE(TabShown(2));
    EXPECT_FALSE(TabShown(3));
    EXPECT_EQ(TabSprite(2), store().spriteActive.name);
}

TEST_F(StoreScreen, APlusButtonOpensTheItemTabAndTheSlideEndsInItsPlace) {
    OpenLobby();
    platform::GameObject& content = *store().contentObject.get();
    const float rest = content.transform().anchoredPosition().x;  // the layout's place, before the first show
    lobby().OpenStore(2, false);
    driver().Run(60);
    EXPECT_TRUE(TabShown(2));
    EXPECT_FLOAT_EQ(content.transform().anchoredPosition().x, rest);
    EXPECT_FLOAT_EQ(store().background->alpha(), 1.f);
    store().ClosePanel();
    // Closing puts the content at its away place, measured from the resting place, without running
    // a frame, so the next opening can slide in again.
    EXPECT_FLOAT_EQ(content.transform().anchoredPosition().x, rest + PanelStoreScreen::kContentAway);
    EXPECT_FLOAT_EQ(store().background->alpha(), 0.f);
}

TEST_F(StoreScreen, TheHeaderFollowsEveryCounterInTheSameFrame) {
    OpenLobby();
    lobby().OpenStore();
    driver().Run(2);
    const PanelStore_ResourceInfo& header = *store().resourceInfo.get();
    // Three different values, so that swapped labels would show. No frame runs before the checks,
    // so the setters themselves must reach the header.
    world().CountCap(41);
    world().CountBullet(42);
    world().PointVip(43);
    EXPECT_EQ(header.textCountCap->text(), "41");
    EXPECT_EQ(header.textCountBullet->text(), "42");
    EXPECT_EQ(header.textCountVip->text(), "43");
}

TEST_F(StoreScreen, TheKoreanLineShowsOnlyInKorean) {
    for (const char* language : {"Korean", "English"}) {
        Restart();
        Install();
        // Set before the lobby and the store open, so that the line's visibility is settled with
        // the language already in place.
        driver().engine().System<platform::Localization>().currentLanguage(language);
        OpenLobby();
        lobby().OpenStore();
        driver().Run(2);
        EXPECT_EQ(store().objKoreaInfo->activeSelf(), std::string(language) == "Korean") << language;
    }
}

#ifdef CAMPZ_DEBUG_OPTIONS
// The grant adds 10000 caps to the 5 already there. The header shows the sum without another
// frame, which it would not do if the counter were changed behind the setter.
TEST_F(StoreScreen, TheTestGrantsGoThroughTheSetters) {
    OpenLobby();
    lobby().OpenStore();
    driver().Run(2);
    world().CountCap(5);
    store().ClickTestCode_02();
    EXPECT_EQ(world().CountCap(), 10005);
    EXPECT_EQ(store().resourceInfo->textCountCap->text(), "10005");
    EXPECT_EQ(world().PointVip(), 1000);
}
#endif

}  // namespace
}  // namespace campz::test
