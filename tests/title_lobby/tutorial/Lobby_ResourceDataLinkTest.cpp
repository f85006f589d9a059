/*
 * Runs the lobby's tutorial actions on an opened lobby and checks what they leave behind: the
 * pointing hand, the input blockers, toasts, button unlocks and the tutorial's step index. A
 * finished tutorial is opened so that the hand moves just when a test calls an action. Button
 * state lives in the tutorial manager and reaches the screen through the link's SetData, so a test
 * that changes flags by hand must call it before looking. Toasts and store page openings are read
 * from the driver's log, which keeps earlier entries.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game_state/data/MgrData.h"
#include "game_state/network/MgrNetwork.h"
#include "platform/scene/Object.h"
#include "platform/ui/Localization.h"
#include "tests/title_lobby/tutorial/TutorialLobbyFixture.h"
#include "title_lobby/tutorial/Popup_Tutorial.h"

namespace campz::test {
namespace {

using A = LobbyTutorialAction;
using T = TutotialHand_Type;
using Field = platform::Ref<platform::GameObject> Lobby_ResourceDataLink::*;
// Name of the guide's template; the copy placed in the panels canvas is found under this name with
// "(Clone)" added.
constexpr const char* kGuide = "Popup_KeyPointGuide";

class Lobby_ResourceDataLinkTest : public TutorialLobbyFixture {
protected:
    // The lobby of a finished tutorial, where nothing places the hand by itself.
    void OpenQuietLobby() {
        // The 40 frames let the opening lobby settle before a test acts on it.
        OpenTutorialLobby(MgrTutorial::kTutorialOver);
        driver().Run(40);
    }

    // Clears the two sets of values a button has, its state and its shown flag, then has the link
    // apply them, so an unlock seen afterwards comes from the action under test.
    void LockAll() {
        MgrTutorial& t = tutorial();
        t.stateButton_Survivor = t.stateButton_Store = t.stateButton_Arcade = t.stateButton_BookList =
            t.stateButton_Dispatch = 0;
        t.bEnableButton_Survivor = t.bEnableButton_Store = t.bEnableButton_Arcade = t.bEnableButton_BookList =
            t.bEnableButton_Dispatch = false;
        link().SetData();
    }

    // Counts openings since the lobby was started, so a later check for the same number means that
    // no further opening took place.
    std::size_t StorePageOpenings() { return driver().Lines("to open the store page").size(); }

    // Searches the whole log by translated text, so an earlier toast with the same term would
    // match too. The action table stays clear of this by using a different term in each row that
    // has one.
    bool ToastShown(std::string_view term) {
        return !driver().Lines("toast middle " + platform::Localization::Current().Translate(term)).empty();
    }
};

TEST_F(Lobby_ResourceDataLinkTest, EachActionRowPlacesItsHandShowsItsToastAndMakesItsUnlocks) {
    struct Case {
        A::Id id;
        bool camera;
        bool right;
        Field anchor;
        T type;
        const char* toast;
        unsigned unlocks;
    };
    using L = Lobby_ResourceDataLink;
    // The camera flag selects both the blocker and the canvas that holds the hand. The anchor is
    // written out because the step number does not always give it: Step13 stands at
    // posHand_Step03. The last column is a bit mask of the buttons that the action unlocks.
    const Case cases[] = {
        {A::Step02, true, false, &L::posHand_Step02, T::Action_GoToMap, nullptr, 0},
        {A::Step04, false, false, &L::posHand_Step04, T::Action_Map_Ready, nullptr, 0},
        {A::Step13, false, true, &L::posHand_Step03, T::Action_Map_Stream, nullptr, 0},
        {A::Step18, false, false, &L::posHand_Step18, T::Action_Map_Alley, nullptr, 0},
        {A::Step23, true, true, &L::posHand_Step23, T::Action_Upgrade_WaterTank, nullptr, 0},
        {A::Step29, true, true, &L::posHand_Step_Survival, T::Action_Click_Survival, "튜토리얼_STEP 30",
         A::Survivor},
        {A::Step30, true, false, &L::posHand_Step_BookList, T::Action_Click_BookList, "튜토리얼_STEP 도감",
         A::BookList},
        {A::Step32, true, true, &L::posHand_Step_Store, T::Action_Click_Store, "튜토리얼_STEP 34", A::Store},
        {A::Step36, true, false, &L::posHand_Step_Dispatch, T::Action_Click_Dispatch, "튜토리얼_STEP 파견",
         A::kAllButtons},
        {A::Upgrade_Step03, true, false, &L::posHand_Upgrade_Upgrade, T::Action_Click_Upgrade_Upgrade,
         "튜토리얼_STEP 35-3", 0},
        {A::Upgrade_Step05, true, true, &L::posHand_Survival_Close, T::Action_Click_Survival_Close, nullptr,
         0},
    };
    OpenQuietLobby();
    struct Button {
        unsigned bit;
        int32_t MgrTutorial::*state;
        Field object;
    };
    // Ties an unlock bit to the state field and the bar object that must follow it. Three buttons
    // are watched, so the BookList row expects all three to stay locked and the kAllButtons row
    // expects all three open.
    const Button buttons[] = {
        {A::Survivor, &MgrTutorial::stateButton_Survivor, &L::objBottom_Survivor},
        {A::Store, &MgrTutorial::stateButton_Store, &L::objBottom_Store},
        {A::Dispatch, &MgrTutorial::stateButton_Dispatch, &L::objBottom_Dispatch},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.id));
        // Hides the previous row's hand first; otherwise RunUntilHand could be satisfied by a hand
        // left over from that row.
        link().ClearAction();
        LockAll();
        link().Run(row.id);
        ASSERT_TRUE(RunUntilHand());
        // One blocker must be on and the other off, so an action that switches on both fails here.
        EXPECT_TRUE((row.camera ? link().objBlock_Cam : link().objBlock)->activeSelf());
        EXPECT_FALSE((row.camera ? link().objBlock : link().objBlock_Cam)->activeSelf());
        EXPECT_EQ(hand().gameObject().parent(),
                  (row.camera ? link().objCanvas_Camera : link().objCanvas_).get());
        EXPECT_EQ(hand().bRight, row.right);
        EXPECT_EQ(hand().type, row.type);
        ExpectHandAt(*(link().*row.anchor));
        // A null toast means that the row makes no claim about toasts, not that none may appear.
        if (row.toast != nullptr) {
            EXPECT_TRUE(ToastShown(row.toast));
        }
        for (const Button& button : buttons) {
            const bool unlocked = (row.unlocks & button.bit) != 0;
            // The state and the visible object are compared with the same bit, which also catches
            // an unlock that was stored but never applied to the bar.
            EXPECT_EQ(tutorial().*button.state, unlocked ? 1 : 0);
            EXPECT_EQ((link().*button.object)->activeSelf(), unlocked);
        }
    }
    // The last step sets up the first dispatch.
    EXPECT_EQ(MgrData::Instance()->listDispatchItem.size(), 3u);
}

TEST_F(Lobby_ResourceDataLinkTest, TheHandlessActionsKeepTheHandOrShowTheGuideOrMoveTheSteps) {
    OpenQuietLobby();
    // Puts the hand at a known place, as the friends' step has no anchor of its own to check
    // against.
    link().Action_Step22();
    ASSERT_TRUE(RunUntilHand());
    const platform::Vector2 before = ScreenPlace(hand().gameObject());
    // The friends' step shows the right-hand picture where the hand last stood.
    link().Action_Step34();
    EXPECT_TRUE(hand().IsShown());
    EXPECT_TRUE(hand().objRightHand->activeSelf());
    EXPECT_EQ(hand().type, T::Action_Click_Friend);
    // Waits to show that the hand stays put, rather than being moved a few frames later.
    driver().Run(40);
    EXPECT_EQ(ScreenPlace(hand().gameObject()).x, before.x);

    link().Action_Step12();
    EXPECT_EQ(MgrData::Instance()->mapIdHelp, 101);

    platform::GameObject& panels = *lobby().canvasPanels;
    link().Action_Step28();
    EXPECT_EQ(CountChildren(panels, kGuide), 1);

    // This action shows no hand and just moves the index on, from 30 to 31.
    tutorial().indexTutorial = 30;
    link().Action_Step31();
    EXPECT_EQ(tutorial().indexTutorial, 31);
}

TEST_F(Lobby_ResourceDataLinkTest,
       TheBottomBarFollowsTheShownFlagsAndTheTopItemsTheStoresAndClearActionHidesAll) {
    OpenQuietLobby();
    LockAll();
    // Sets the shown flag alone and leaves the state at 0, which proves that the bar's visibility
    // follows the flag.
    tutorial().bEnableButton_Survivor = true;
    link().SetData();
    EXPECT_TRUE(link().objBottom_Survivor->activeSelf());
    for (Field hidden :
         {&Lobby_ResourceDataLink::objBottom_Store, &Lobby_ResourceDataLink::objBottom_Arcade,
          &Lobby_ResourceDataLink::objBottom_BookList, &Lobby_ResourceDataLink::objBottom_Dispatch,
          &Lobby_ResourceDataLink::objTop_Bullet01, &Lobby_ResourceDataLink::objTop_Food01}) {
        EXPECT_FALSE((link().*hidden)->activeSelf());
    }
    // The store's flag picks between the two variants of a top item. With the store hidden the 02
    // bullet item shows and the 01 does not; with it shown, the water items are the other way
    // round.
    EXPECT_TRUE(link().objTop_Bullet02->activeSelf());
    tutorial().bEnableButton_Store = true;
    link().SetData();
    EXPECT_TRUE(link().objBottom_Store->activeSelf());
    EXPECT_TRUE(link().objTop_Water01->activeSelf());
    EXPECT_FALSE(link().objTop_Water02->activeSelf());

    // Brings up a hand and its blocker first, so that ClearAction has something to hide.
    link().Action_Step22();
    ASSERT_TRUE(RunUntilHand());
    link().ClearAction();
    EXPECT_FALSE(link().objBlock_Cam->activeSelf());
    EXPECT_FALSE(hand().gameObject().activeSelf());
}

TEST_F(Lobby_ResourceDataLinkTest, TheGuidesButtonClearsItsStepAndShowsTheCrossPromotionOnlyWhenOn) {
    for (const bool cross : {false, true}) {
        SCOPED_TRACE(cross);
        Restart();
        OpenQuietLobby();
        MgrNetwork::Instance()->serviceInfo.bCrossProm = cross;
        // Created here and left inactive, so finding it active after the press can be put down to
        // the button.
        lobby().objCross = platform::GameObject::Create("objCross");
        lobby().objCross->SetActive(false);
        tutorial().indexTutorial = 27;
        link().Action_Step28();
        platform::GameObject* guide = lobby().canvasPanels->FindChild(std::string(kGuide) + "(Clone)");
        ASSERT_NE(guide, nullptr);
        // Pressed through its path in the scene, so the button's own wiring is tested along with
        // the handler.
        ASSERT_TRUE(driver().Press(std::string("Canvas_Panels/") + kGuide + "(Clone)/btnOK"));
        EXPECT_EQ(tutorial().indexTutorial, 28);
        EXPECT_EQ(lobby().objCross->activeSelf(), cross);
        // The guide is counted after one more frame, since its removal need not take effect within
        // the press itself.
        driver().Step();
        EXPECT_EQ(CountChildren(*lobby().canvasPanels, kGuide), 0);
    }
}

TEST_F(Lobby_ResourceDataLinkTest, TheReviewsButtonsClearTheStepAndOKOpensTheStorePageThenTheStoreHandShows) {
    OpenQuietLobby();
    // The OK handler moves the index on by one, 30 to 31, and what follows is the unlock and hand
    // that the table expects of Step32.
    tutorial().indexTutorial = 30;
    platform::GameObject* review =
        platform::Object::Instantiate(link().template_Review, lobby().canvasPanels.get());
    ASSERT_NE(review, nullptr);
    review->GetComponent<Popup_Tutorial>()->ClickPopupReviewOK();
    driver().Step();
    // The lobby runs without the framework's utilities, so the page's opening is only reported.
    EXPECT_EQ(StorePageOpenings(), 1u);
    EXPECT_EQ(tutorial().indexTutorial, 31);
    EXPECT_EQ(tutorial().stateButton_Store, 1);
    ASSERT_TRUE(RunUntilHand());
    EXPECT_EQ(hand().type, T::Action_Click_Store);

    // A different start index shows that the No button also adds one to the current step, 20 to
    // 21, instead of setting a fixed number.
    tutorial().indexTutorial = 20;
    platform::Object::Instantiate(link().template_Review, lobby().canvasPanels.get())
        ->GetComponent<Popup_Tutorial>()
        ->ClickPopupReviewNo();
    EXPECT_EQ(tutorial().indexTutorial, 21);
    driver().Step();
    // The count still includes the opening from OK, so 1 means that No opened nothing.
    EXPECT_EQ(StorePageOpenings(), 1u);
}

}  // namespace
}  // namespace campz::test
