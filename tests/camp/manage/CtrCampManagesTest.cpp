/*
 * Checks the camp panel with its four tabs as the lobby opens it: which view, button image and
 * title belong to a tab, which sounds play, and which tab buttons the tutorial lets show. The
 * lobby's open calls pick the tab, the panel switches its views at once, and the top bar follows
 * with a slide of its own, so titles are read only after the bar has settled.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "camp/manage/CtrCampManages.h"
#include "camp/manage/CtrCampTopbar.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "tests/support/CampFixture.h"
#include "title_lobby/tutorial/Lobby_ResourceDataLink.h"

namespace campz::test {
namespace {

class CtrCampManagesTest : public CampLobbyFixture {
protected:
    void SetUp() override { OpenLobby(); }

    camp::CtrCampManages& panel() {
        auto* live = dynamic_cast<camp::CtrCampManages*>(lobby().ctrCampManages.get());
        EXPECT_NE(live, nullptr) << "the lobby placed the stand-in, not the camp's panel";
        return *live;
    }
    camp::CtrCampTopbar& bar() { return *panel()._CtrCampTopbar; }

    // Frames until the bar's slide out and back has ended.
    void SettleBar() { driver().Run(30); }

    // The views shown, as tab numbers.
    std::vector<int> ShownViews() {
        // Every view is looked at, in rising order, so comparing with a list of one also proves
        // that the others are hidden.
        std::vector<int> shown;
        for (std::size_t tab = 0; tab < panel().panels.size(); ++tab) {
            if (panel().panels[tab]->activeSelf()) {
                shown.push_back(static_cast<int>(tab));
            }
        }
        return shown;
    }

    // The title shown, or -1 for none.
    int ShownTitle() {
        // If several titles were shown, the highest number would win.
        int shown = -1;
        for (std::size_t title = 0; title < bar().textTitles.size(); ++title) {
            shown = bar().textTitles[title]->activeSelf() ? static_cast<int>(title) : shown;
        }
        return shown;
    }
};

TEST_F(CtrCampManagesTest, TheLobbyPlacesTheCampPanelHiddenUntilItsFirstOpening) {
    EXPECT_FALSE(panel().gameObject().activeSelf());
    EXPECT_TRUE(CallsOf(&panel().gameObject()).empty());
    // The argument true includes inactive objects, which the bar is as long as its panel is
    // hidden.
    EXPECT_EQ(dynamic_cast<camp::CtrCampTopbar*>(
                  panel().gameObject().GetComponentInChildren<::CtrCampTopbar>(true)),
              &bar());
}

TEST_F(CtrCampManagesTest, TheLobbysTutorialLinkPressesTheCampsTopBar) {
    const Lobby_ResourceDataLink* link = Lobby_ResourceDataLink::Instance();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->ctrCampTopbar.get(), &bar());
    // As a child of the bar, the hand's position moves along when the bar slides.
    EXPECT_EQ(link->posHand_Survival_Close->parent(), &bar().gameObject());
}

TEST_F(CtrCampManagesTest, TheFirstOpeningOnTheBookStartsOnTheCampTabSilentlyThenSwitchesWithOneTabSound) {
    SoundsSince();
    lobby().OpenBook();
    // One tab sound, although two tabs are selected: the start on tab 0 is silent and only the
    // switch to tab 2 is heard.
    EXPECT_EQ(SoundsSince(), (std::vector<std::string>{"common_btn_in", "common_btn_tab"}));
    EXPECT_EQ(panel().selectTapIndex, 2);
    EXPECT_EQ(ShownViews(), std::vector<int>{2});
    EXPECT_EQ(panel().tapImage[2]->sprite(), panel().tapActvie[2].name);
    for (int tab : {0, 1, 3}) {
        EXPECT_EQ(panel().tapImage[tab]->sprite(), panel().tapDefault[tab].name) << tab;
    }
    // The bar changes its title only once it has slid out, so the title cannot be read right after
    // the opening.
    SettleBar();
    EXPECT_EQ(ShownTitle(), 2);
    for (const auto& group : bar().valuGroups) {
        EXPECT_FALSE(group->activeSelf());
    }
}

TEST_F(CtrCampManagesTest, OpeningOnTheTabShownPlaysNoTabSoundAndLeavesTheBarWhereItIs) {
    lobby().OpenAgit();
    SettleBar();
    SoundsSince();
    lobby().OpenAgit();
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_btn_in"});
    // Asked before any frame runs, when a slide started by the second call would still be under
    // way.
    EXPECT_FALSE(platform::Tween::IsTweening(bar().transform()));
    EXPECT_EQ(ShownTitle(), 0);
    EXPECT_EQ(ShownViews(), std::vector<int>{0});
}

TEST_F(CtrCampManagesTest, TheHomeButtonClosesThroughTheLobbyAndThePanelReopensOnItsLastTab) {
    lobby().OpenDispatch();
    SettleBar();
    SoundsSince();
    bar().ClickBackHome();
    EXPECT_FALSE(panel().gameObject().activeSelf());
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_btn_close"});

    // Shown directly instead of through the lobby, so no open call picks a tab: the 3 must have
    // survived the hiding, and restoring it must make no sound.
    panel().gameObject().SetActive(true);
    EXPECT_EQ(panel().selectTapIndex, 3);
    EXPECT_EQ(ShownViews(), std::vector<int>{3});
    EXPECT_TRUE(SoundsSince().empty());
}

TEST_F(CtrCampManagesTest, TheTabButtonsFollowTheTutorialAtEveryShowing) {
    MgrTutorial& tutorial = *MgrTutorial::Instance();
    auto shownButtons = [&] {
        std::vector<bool> shown;
        for (const auto& image : panel().tapImage) {
            shown.push_back(image->gameObject().activeSelf());
        }
        return shown;
    };
    // The three flags belong to buttons 1, 2 and 3, in the order survivor, book list and dispatch.
    // Button 0 is shown in every state tried here.
    tutorial.bEnableButton_Survivor = tutorial.bEnableButton_BookList = tutorial.bEnableButton_Dispatch =
        false;
    lobby().OpenAgit();
    EXPECT_EQ(shownButtons(), (std::vector<bool>{true, false, false, false}));

    tutorial.bEnableButton_BookList = true;
    EXPECT_EQ(shownButtons(), (std::vector<bool>{true, false, false, false})) << "read only when shown";
    // Hiding and showing the panel makes it read the flags again.
    panel().gameObject().SetActive(false);
    panel().gameObject().SetActive(true);
    EXPECT_EQ(shownButtons(), (std::vector<bool>{true, false, true, false}));

    // The flags are turned round, so that a button tied to the wrong flag, or one that can only
    // appear and not vanish, would be noticed.
    tutorial.bEnableButton_Survivor = tutorial.bEnableButton_Dispatch = true;
    tutorial.bEnableButton_BookList = false;
    panel().gameObject().SetActive(false);
    panel().gameObject().SetActive(true);
    EXPECT_EQ(shownButtons(), (std::vector<bool>{true, true, false, true}));
}

TEST_F(CtrCampManagesTest, TheTabButtonsSelectTheirTab) {
    lobby().OpenAgit();
    SoundsSince();
    // Goes through the button component itself, so the link from button to tab is tested as well.
    EXPECT_TRUE(panel().tapImage[1]->gameObject().GetComponent<platform::Button>()->Press());
    EXPECT_EQ(panel().selectTapIndex, 1);
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_btn_tab"});
}

}  // namespace
}  // namespace campz::test
