/*
 * Plays the tutorial's battle and result links inside real scene loads. A TutorialBattle builds a
 * first-week context, starts the driver with it and registers the scene links, after which a test
 * loads a scene, waits for the hand to show and taps it or the button beneath. The checks cover
 * what the hand holds back, what its tap releases and how far the step index moves. The links are
 * reached through their Instance pointers, which are usable once their scene has been built.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/game/CountDown.h"
#include "battle/game/CtrGame.h"
#include "battle/result/PanelSearchVictory.h"
#include "battle/result/ResultScenes.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Localization.h"
#include "platform/ui/PointerInput.h"
#include "tests/support/BattleDriver.h"
#include "title_lobby/tutorial/PlayTutorialLink.h"
#include "title_lobby/tutorial/ResultTutorialLink.h"
#include "title_lobby/tutorial/TutorialSceneLinks.h"

namespace campz::test {
namespace {

using T = TutotialHand_Type;

// A first-week search battle (or its result screen) with the tutorial's links built into its scenes.
struct TutorialBattle {
    // The links are registered as soon as the engine exists and before any test loads a scene,
    // because they are built while the scene is.
    explicit TutorialBattle(int32_t step, bool resultScreens = false)
        : driver(Context(step, resultScreens), 7) {
        TutorialSceneLinks::Register(driver.engine());
    }
    // Static, because it is called while the driver, the struct's one data member, is still being
    // constructed.
    static BattleContext Context(int32_t step, bool resultScreens) {
        BattleContext context;
        context.day = 1;
        context.tutorialStep = step;
        context.stateReborn = 0;
        context.resultScreens = resultScreens;
        return context;
    }

    PlayTutorialLink& link() { return *PlayTutorialLink::Instance(); }
    // Accepts an empty reference and answers false, so it can be polled before the hand has been
    // made.
    static bool Shown(const platform::Ref<TutotialHand>& hand) { return hand && hand->IsShown(); }
    // Fails both when the object has no button and when the button refuses the press.
    static bool Tap(const platform::GameObject& object) {
        platform::Button* button = object.GetComponent<platform::Button>();
        return button != nullptr && button->Press();
    }
    static platform::Vector2 Place(const platform::GameObject& object) {
        return platform::PointerInput::Current().RectOf(object).center();
    }
    bool Toasted(const char* term) {
        return !driver.Lines("toast middle " + platform::Localization::Current().Translate(term)).empty();
    }
    // The battle scene was loaded this many times.
    std::size_t BattleLoads() { return driver.Lines("scene Play Search").size(); }

    BattleDriver driver;
};

TEST(TutorialBattleLinks, TheBulletStepHoldsTheTimerUntilTheHandSwitchesTheBulletsAndStartsTheSpawn) {
    TutorialBattle battle(15);
    battle.driver.Load();
    ASSERT_TRUE(battle.driver.RunUntil(
        [&] {
            // The link appears with the battle scene, so Instance is tested first; link()
            // dereferences it without a check.
            return PlayTutorialLink::Instance() != nullptr &&
                   TutorialBattle::Shown(battle.link().tutotialHand);
        },
        600));
    PlayTutorialLink& link = battle.link();
    TutotialHand& hand = *link.tutotialHand;
    EXPECT_EQ(hand.type, T::Action_Change_Bullet);
    EXPECT_TRUE(link.objBlock->activeSelf());
    EXPECT_FALSE(link.objButtonReplay->activeSelf());
    EXPECT_TRUE(battle.Toasted(PlayTutorialLink::kBulletToast));
    EXPECT_EQ(TutorialBattle::Place(hand.gameObject()).x, TutorialBattle::Place(*link.posHand_Bullet).x);
    CountDown& timer = *battle.driver.countdown();
    const float held = timer.timeLeft;
    // A second of frames passes with the clock at exactly the same value and no placement in the
    // log: the hand holds both the timer and the spawning.
    battle.driver.Run(60);
    EXPECT_EQ(timer.timeLeft, held);
    EXPECT_TRUE(battle.driver.Lines("place t=").empty());

    ASSERT_TRUE(TutorialBattle::Tap(hand.gameObject()));
    // The tap does the hand's real work, leaving normal mode, and also clears the blocker and the
    // hand.
    EXPECT_FALSE(battle.driver.game()->bNormalMode);
    EXPECT_FALSE(link.objBlock->activeSelf());
    EXPECT_FALSE(hand.gameObject().activeSelf());
    // Four seconds are enough for the clock to run on and for a first placement to be logged.
    battle.driver.Run(240);
    EXPECT_LT(timer.timeLeft, held);
    EXPECT_FALSE(battle.driver.Lines("place t=").empty());
    // The step itself moves on with the result screen.
    EXPECT_EQ(MgrTutorial::Instance()->indexTutorial, 15);
}

TEST(TutorialBattleLinks, ATimeOutOrDeathOfTheFirstWeekOffersTheReplayByHandOrButton) {
    for (const bool death : {false, true}) {
        SCOPED_TRACE(death);
        TutorialBattle battle(MgrTutorial::kTutorialOver);
        battle.driver.Load();
        battle.driver.Run(30);
        battle.driver.QuietBattle();
        // Both endings must lead to the same offer; they differ in the toast expected and, further
        // down, in the way the replay is accepted.
        if (death) {
            battle.driver.game()->GameFail();
        } else {
            battle.driver.game()->GameTimeOut();
        }
        PlayTutorialLink& link = battle.link();
        ASSERT_TRUE(battle.driver.RunUntil([&] { return TutorialBattle::Shown(link.tutotialHand); }, 120));
        EXPECT_EQ(link.tutotialHand->type, T::Action_Replay_Search);
        EXPECT_TRUE(link.objBlock->activeSelf());
        EXPECT_TRUE(link.objButtonReplay->activeSelf());
        EXPECT_TRUE(battle.Toasted(death ? PlayTutorialLink::kReplayToast : PlayTutorialLink::kTimeOutToast));
        EXPECT_EQ(TutorialBattle::Place(link.tutotialHand->gameObject()).y,
                  TutorialBattle::Place(*link.posHand_Replay).y);
        // Checked while time still runs at normal speed, so the frozen clock is the link's doing
        // and not that of the zero time scale set next.
        const float held = battle.driver.countdown()->timeLeft;
        battle.driver.Run(30);
        EXPECT_EQ(battle.driver.countdown()->timeLeft, held);

        // Time is stopped to show that the replay can be accepted while paused, and that accepting
        // it sets the scale back to 1.
        platform::Time::timeScale(0.f);
        if (death) {
            // The hand covers the button's middle; the player taps the button beside it.
            platform::PointerInput& input = platform::PointerInput::Current();
            const platform::ScreenRect button = input.RectOf(*link.objButtonReplay);
            // Ten units in from the right edge at mid height, which lies on the button but beside
            // the hand.
            input.Tap({button.max.x - 10.f, button.center().y});
        } else {
            ASSERT_TRUE(TutorialBattle::Tap(link.tutotialHand->gameObject()));
        }
        EXPECT_EQ(platform::Time::timeScale(), 1.f);
        EXPECT_FALSE(link.objButtonReplay->activeSelf());
        // The first load came from Load above, so a count of 2 is the replay.
        ASSERT_TRUE(battle.driver.RunUntil([&] { return battle.BattleLoads() == 2; }, 600));
        EXPECT_FALSE(battle.driver.Lines("loading screen on").empty());
        // A replay leaves a finished tutorial finished.
        EXPECT_EQ(MgrTutorial::Instance()->indexTutorial, MgrTutorial::kTutorialOver);
    }
}

TEST(TutorialBattleLinks, TheResultScreensHandPointsHomeAndItsTapReturnsToTheLobbyOneStepOn) {
    TutorialBattle battle(5, true);
    // Goes straight to the result scene without playing a battle; the two frames that follow let
    // the scene and its link come up.
    platform::SceneManager::LoadScene(ResultScenes::kResultScene);
    battle.driver.Run(2);
    ResultTutorialLink* link = ResultTutorialLink::Instance();
    ASSERT_NE(link, nullptr);
    // Called directly so that the test does not depend on when the screen would start the step.
    link->Action_Step06();
    ASSERT_TRUE(battle.driver.RunUntil([&] { return TutorialBattle::Shown(link->tutotialHand); }, 120));
    EXPECT_EQ(link->tutotialHand->type, T::Action_GoToLobby);
    EXPECT_TRUE(link->objBlock->activeSelf());
    const PanelSearchVictory* victory = platform::Object::FindFirstObjectByType<PanelSearchVictory>();
    ASSERT_NE(victory, nullptr);
    // The anchor is a child of the home button, so the hand follows the button wherever the layout
    // puts it.
    EXPECT_EQ(link->posHand_Step06->parent(), victory->objButtonHome.get());
    EXPECT_EQ(TutorialBattle::Place(link->tutotialHand->gameObject()).x,
              TutorialBattle::Place(*link->posHand_Step06).x);

    ASSERT_TRUE(TutorialBattle::Tap(link->tutotialHand->gameObject()));
    // The index goes from 5 to 6 on the tap itself. It is read again once the lobby has loaded, to
    // show that the scene change does not advance it a second time.
    EXPECT_EQ(MgrTutorial::Instance()->indexTutorial, 6);
    EXPECT_TRUE(
        battle.driver.RunUntil([&] { return !battle.driver.Lines("scene Lobby Main").empty(); }, 600));
    EXPECT_EQ(MgrTutorial::Instance()->indexTutorial, 6);
}

}  // namespace
}  // namespace campz::test
