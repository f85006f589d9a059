/*
 * Tests the waiting spinner by stepping exact numbers of frames, sixty to a second, and reading
 * its angle, its active state and the middle toast. The fixture builds it by hand and leaves it
 * inactive. A test turns it on with StartLoadingProgress, and it closes either through
 * EndLoadingProgress or when the delay given at the start runs out.
 */
#include "game_state/loading/LoadingProgress.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "tests/game_state/GameManagerFixture.h"

namespace {

class Spinner : public campz::test::GameManagerFixture {
protected:
    Spinner() {
        platform::GameObject& object = platform::GameObject::Create("LoadingProgress");
        fill = platform::GameObject::Create("progressFill", &object);
        target = platform::GameObject::Create("screen");
        spinner = object.AddComponent<LoadingProgress>();
        spinner->progressFill = fill;
        spinner->objTarget = target;
        object.SetActive(false);
        manager();
    }

    float Angle() { return fill->transform().eulerZ(); }
    std::string MiddleText() { return toasts().middleText->text(); }

    platform::Ref<LoadingProgress> spinner;
    platform::Ref<platform::GameObject> fill;
    platform::Ref<platform::GameObject> target;
};

TEST_F(Spinner, ItTurnsOnceEveryHalfSecondFromWhereItWasAndEndsUpright) {
    // Starting at 30 degrees shows that the turn is added to the present angle: half a turn ends
    // at 210, not at 180.
    fill->transform().eulerZ(30.f);
    spinner->StartLoadingProgress(10.f);
    EXPECT_TRUE(spinner->gameObject().activeSelf());
    engine().RunFrames(15);  // a quarter second: half a turn
    EXPECT_NEAR(Angle(), 210.f, 0.01f);
    engine().RunFrames(30);  // a turn later, starting over from where it began
    EXPECT_NEAR(Angle(), 210.f, 0.01f);

    spinner->EndLoadingProgress();
    EXPECT_EQ(Angle(), 0.f);
    EXPECT_FALSE(spinner->gameObject().activeSelf());
    EXPECT_FALSE(platform::Tween::IsTweening(fill->transform()));
    // 700 frames are over 11 s, past the delay of 10 s.
    engine().RunFrames(700);
    EXPECT_EQ(MiddleText(), "");  // no time-out after an end
}

TEST_F(Spinner, AfterItsDelayOfGameTimeItApologisesAndClosesAndANewStartStopsTheOldTimeOut) {
    spinner->StartLoadingProgress(10.f);
    engine().RunFrames(300);  // 5 s
    spinner->StartLoadingProgress(10.f);
    // This is 10 s after the first start but only 5 s after the second, so a time-out left over
    // from the first would close the spinner here.
    engine().RunFrames(300);
    EXPECT_TRUE(spinner->gameObject().activeSelf());
    EXPECT_EQ(MiddleText(), "");

    // Game time: a stopped game does not time out.
    platform::Time::timeScale(0.f);
    engine().RunFrames(600);
    EXPECT_TRUE(spinner->gameObject().activeSelf());
    platform::Time::timeScale(1.f);
    // The second start had used 300 of its 600 frames before the stop; 299 more leave it one frame
    // short.
    engine().RunFrames(299);
    EXPECT_TRUE(spinner->gameObject().activeSelf());
    engine().Step();
    EXPECT_FALSE(spinner->gameObject().activeSelf());
    EXPECT_EQ(Angle(), 0.f);
    EXPECT_EQ(MiddleText(), "죄송합니다. 잠시 후 다시 이용해 주세요.");
    EXPECT_EQ(toasts().middleText->color(), toasts().blueTextColor);  // the normal style
    EXPECT_TRUE(target->activeSelf());
}

}  // namespace
