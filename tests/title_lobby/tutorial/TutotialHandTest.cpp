/*
 * Runs the tutorial hand in a live lobby, frame by frame, from placement through delay and display
 * to the tap and the next step. The first test starts a new tutorial and lets it place the hands;
 * the others open a finished one and call the link's actions themselves, so that no other step
 * interferes. TapHand goes through the button and needs a shown hand, so RunUntilHand comes before
 * it, while ClickHand skips both. Sixty frames make one second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game_state/world/World.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tests/title_lobby/tutorial/TutorialLobbyFixture.h"
#include "title_lobby/neighbours/IPanelMapDetail.h"
#include "title_lobby/tutorial/HandFx.h"

namespace campz::test {
namespace {

using T = TutotialHand_Type;

// The map's detail panel whose search starts the battle, as the world map's will.
class SearchLoadsBattle final : public IPanelMapDetail {
public:
    // Loads the battle scene directly from the press, so the test can run on until that scene is
    // reached.
    void ClickSearch() override { World::Instance()->LoadScene("Play Search", true); }
};

class TutotialHandTest : public TutorialLobbyFixture {};

// The lobby opens at index 0, which has become 1 by the time the first hand shows. Each round then
// waits for the hand, checks its place and taps it, and each tap adds one, up to 5.
TEST_F(TutotialHandTest, TapsOnTheHandAloneCarryAFreshTutorialThroughTheFirstSortieToTheBattle) {
    driver().engine().sceneRegistry().Register("Play Search", [](platform::Scene&) {});
    OpenTutorialLobby();
    ASSERT_TRUE(RunUntilHand());
    EXPECT_EQ(tutorial().indexTutorial, 1);
    EXPECT_EQ(hand().type, T::Action_GoToMap);
    EXPECT_EQ(hand().gameObject().parent(), link().objCanvas_Camera.get());
    EXPECT_TRUE(link().objBlock_Cam->activeSelf());
    ExpectHandAt(*link().posHand_Step02);
    // The blocker takes every other touch.
    EXPECT_FALSE(driver().Press("Canvas_Lobby/UI_Bottom/menuBottom/btnSurvivor"));

    ASSERT_TRUE(TapHand());
    EXPECT_TRUE(lobby().maps->activeSelf());
    EXPECT_FALSE(link().objBlock_Cam->activeSelf());
    EXPECT_EQ(tutorial().indexTutorial, 2);
    // The stage step scrolls the map first and shows nothing until the scroll is over.
    driver().Run(3);
    EXPECT_FALSE(hand().IsShown());
    ASSERT_TRUE(RunUntilHand());
    EXPECT_FLOAT_EQ(map().scrollPanel->transform().localPosition().x, TutotialHand::kScrollX);
    // The map's steps use the other pair, objCanvas_ and objBlock, where the first step used
    // objCanvas_Camera and objBlock_Cam.
    EXPECT_EQ(hand().gameObject().parent(), link().objCanvas_.get());
    EXPECT_TRUE(link().objBlock->activeSelf());
    EXPECT_TRUE(hand().bRight);
    ExpectHandAt(*link().posHand_Step03);

    ASSERT_TRUE(TapHand());
    EXPECT_EQ(CallsOf(&map().stages[1]->gameObject()), std::vector<std::string>{"ClickActionStage"});
    EXPECT_EQ(tutorial().indexTutorial, 3);
    ASSERT_TRUE(RunUntilHand());
    ExpectHandAt(*link().posHand_Step04);
    ASSERT_TRUE(TapHand());
    EXPECT_EQ(CallsOf(&map().gameObject()), std::vector<std::string>{"ClickMapReady"});
    EXPECT_EQ(tutorial().indexTutorial, 4);

    ASSERT_TRUE(RunUntilHand());
    ExpectHandAt(*link().posHand_Step05);
    // Swapped in while the hand is already showing. This works because the tap looks up
    // PanelMapDetail_ when it is pressed, not when the hand is placed.
    map().PanelMapDetail_ =
        platform::GameObject::Create("search", &map().gameObject()).AddComponent<SearchLoadsBattle>();
    ASSERT_TRUE(TapHand());
    EXPECT_EQ(tutorial().indexTutorial, 5);
    ASSERT_TRUE(driver().RunUntilScene("Play Search"));
    EXPECT_FALSE(driver().Lines("loading screen on").empty());
}

// The second placement comes 20 frames after the first. The hand is still hidden 20 frames later,
// 40 after the first, and visible 31 frames after the second, so the delay is about half a second
// and counts from the latest placement.
TEST_F(TutotialHandTest, APlacementShowsTheHandAfterItsDelayAndANewOneReplacesThePendingOne) {
    OpenTutorialLobby(MgrTutorial::kTutorialOver);
    driver().Run(40);
    link().Action_Step22();
    EXPECT_FALSE(hand().IsShown());
    driver().Run(20);
    link().Action_Step24();
    EXPECT_FALSE(hand().IsShown());
    // The first delay would have ended here; the second one restarted it.
    driver().Run(20);
    EXPECT_FALSE(hand().IsShown());
    driver().Run(11);
    ASSERT_TRUE(hand().IsShown());
    EXPECT_EQ(hand().type, T::Action_Click_FoodInven);
    EXPECT_EQ(hand().objPos.get(), link().posHand_Step24.get());
    ExpectHandAt(*link().posHand_Step24);
    EXPECT_TRUE(hand().objLeftHand->activeSelf());
    EXPECT_FALSE(hand().objRightHand->activeSelf());
    EXPECT_EQ(hand().gameObject().transform().localScale().x, 1.f);

    // The frames alternate every half second.
    EXPECT_TRUE(hand().imgLeftHand_01->gameObject().activeSelf());
    EXPECT_FALSE(hand().imgLeftHand_02->gameObject().activeSelf());
    driver().Run(30);
    EXPECT_FALSE(hand().imgLeftHand_01->gameObject().activeSelf());
    EXPECT_TRUE(hand().imgLeftHand_02->gameObject().activeSelf());
    driver().Run(30);
    EXPECT_TRUE(hand().imgLeftHand_01->gameObject().activeSelf());

    // The decoration turns a half turn a second.
    platform::GameObject& fx = hand().gameObject().GetComponentInChildren<HandFx>()->gameObject();
    const float before = fx.transform().localEulerZ();
    driver().Run(60);
    // Adding 720 keeps the argument of fmod positive when the angle has wrapped: from 300 to 120
    // gives -180 + 720 = 540, and 540 mod 360 is 180. The tolerance of 4 degrees allows for one
    // frame's turn, which is 3 degrees.
    EXPECT_NEAR(std::fmod(fx.transform().localEulerZ() - before + 720.f, 360.f), 180.f, 4.f);
}

TEST_F(TutotialHandTest, APlacementDuringAScrollReplacesTheScrolledOne) {
    OpenTutorialLobby(MgrTutorial::kTutorialOver);
    driver().Run(40);
    lobby().OpenMap();
    link().Action_Step03();
    link().Action_Step22();
    ASSERT_TRUE(RunUntilHand());
    // The hand of Action_Step22 is already up here. The extra second gives the scroll begun by
    // Action_Step03 time to finish, so a leftover placement from it would show in the checks
    // below.
    driver().Run(60);
    EXPECT_EQ(hand().type, T::Action_Click_WaterTank);
    EXPECT_EQ(hand().gameObject().parent(), link().objCanvas_Camera.get());
    ExpectHandAt(*link().posHand_Step22);
}

TEST_F(TutotialHandTest, AHandTakesOneTapPerPlacement) {
    OpenTutorialLobby(MgrTutorial::kTutorialOver);
    driver().Run(40);
    // The way home of the result screen: a second tap before the lobby loads would run the night again
    // and clear a second step.
    tutorial().indexTutorial = 5;
    link().Action_Step22();
    // The placement is step 22's, but the type is replaced before the tap, so the press acts as
    // the way home.
    hand().type = T::Action_GoToLobby;
    ASSERT_TRUE(RunUntilHand());
    EXPECT_TRUE(TapHand());
    // The result is ignored on purpose: the button may or may not take the tap, as long as the
    // index ends at 6 and not 7.
    TapHand();
    EXPECT_EQ(tutorial().indexTutorial, 6);

    // The promotion would be paid twice.
    link().Action_Upgrade_Step03();
    // Neither call waits for the hand or goes through the button, so it is the hand itself that
    // has to refuse the second one.
    hand().ClickHand();
    hand().ClickHand();
    EXPECT_EQ(CallsOf(&link().ctrUpgadeDetail->gameObject()), std::vector<std::string>{"ClickUpgrade"});
    // The next placement takes a tap again.
    link().Action_Step34();
    hand().ClickHand();
    EXPECT_EQ(tutorial().indexTutorial, 7);
}

TEST_F(TutotialHandTest, OnceThePromotionIsMadeTheSurvivorsHandLeadsOnThroughTheCampsCloseHand) {
    OpenTutorialLobby(MgrTutorial::kTutorialOver);
    driver().Run(40);
    tutorial().indexTutorial = 28;
    // With the promotion already made, the press still opens tab 1 but the next hand is the camp's
    // close hand; the level-up and upgrade hands are skipped.
    tutorial().stateUpgrade = 1;
    link().Action_Step29();
    ASSERT_TRUE(RunUntilHand());
    ASSERT_TRUE(TapHand());
    EXPECT_EQ(CallsOf(&lobby().ctrCampManages->gameObject()), std::vector<std::string>{"SeletTap 1"});
    ASSERT_TRUE(RunUntilHand());
    EXPECT_EQ(hand().type, T::Action_Click_Survival_Close);
    ExpectHandAt(*link().posHand_Survival_Close);
    EXPECT_TRUE(link().objBlock_Cam->activeSelf());
    ASSERT_TRUE(TapHand());
    EXPECT_EQ(CallsOf(&link().ctrCampTopbar->gameObject()), std::vector<std::string>{"ClickBackHome"});
    EXPECT_EQ(tutorial().indexTutorial, 29);
    EXPECT_EQ(hand().type, T::Action_Click_BookList);
}

}  // namespace
}  // namespace campz::test
