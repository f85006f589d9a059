/*
 * Plays the splash inside Managers::InitAsync with managers that end at once, so the splash is all
 * that is left to wait for. The tests run the engine to chosen moments, read alpha, scale and
 * colour from the CI component in the active scene, and check how the start-up ends: after the
 * full timeline, without a splash, or with the splash destroyed midway. The parameterised test
 * leaves the timeline aside and calls SetAge directly to see which age group and which orientation
 * pieces are active.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ManagerStarters.h"
#include "framework/Managers.h"
#include "framework/ui/CI.h"
#include "platform/Log.h"
#include "platform/math/Color.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "tests/framework/RecordingStarters.h"
#include "tests/support/EngineFixture.h"

namespace {

using OrvaneLib::CI;
using OrvaneLib::Managers;
using OrvaneLib::OrientationType;
using platform::GameObject;
using platform::Task;

// The start-up over stand-ins that end at once, so the splash alone decides how long it takes.
class Splash : public campz::test::EngineFixture {
protected:
    // With 0 frames the recorder's tasks are complete when they are returned, so InitAsync gets
    // through all the managers within the call itself. The starters have to be installed before
    // that call.
    void SetUp() override {
        recorder->frames = 0;
        OrvaneLib::ManagerStarters::Installed() = campz::test::RecordingStarters(recorder);
    }

    // The splash's root in the current scene, or null.
    GameObject* SplashRoot() {
        // Finds the splash by its component, so CI has to sit on the root object itself and not on
        // a child.
        for (GameObject* root : engine().activeScene().GetRootGameObjects()) {
            if (root->GetComponent<CI>() != nullptr) {
                return root;
            }
        }
        return nullptr;
    }

    // Shared because the installed starters hold on to it too, and so do the tasks they return
    // while they run.
    std::shared_ptr<campz::test::StartRecorder> recorder = std::make_shared<campz::test::StartRecorder>();
};

TEST_F(Splash, RunsItsTimelineOfTwoPointSixSecondsAndTheStartUpWaitsForIt) {
    const Task<void> start =
        Managers::InitAsync(CI::AgeType::Age_12, OrientationType::Landscape, true, true, true);
    // Every manager has started already; the start-up waits for the splash.
    EXPECT_EQ(recorder->begun.size(), 15u);
    EXPECT_FALSE(start.IsCompleted());
    GameObject* root = SplashRoot();
    ASSERT_NE(root, nullptr);
    const CI& ci = *root->GetComponent<CI>();
    EXPECT_TRUE(Managers::Instance()->_isCiActing);
    EXPECT_EQ(Managers::Instance()->_ciRoot.get(), root);

    // The first look.
    EXPECT_EQ(ci.imageBackground.get()->color(), platform::Color::black());
    EXPECT_EQ(ci.imageCI.get()->alpha(), 0.f);
    EXPECT_EQ(ci.imageCI.get()->transform().localScale().x, 5.f);
    EXPECT_EQ(ci.canvasGroupAge.get()->alpha(), 0.f);

    // The logo comes after 0.2 s; the panel waits for 0.35 s.
    RunUntil([] { return platform::Time::time() >= 0.3; });
    // At 0.3 s the logo is about 0.1 s into its 0.25 s fade. The frame that ends the wait may land
    // a little later, so a range is checked and not an exact alpha.
    EXPECT_GT(ci.imageCI.get()->alpha(), 0.f);
    EXPECT_LT(ci.imageCI.get()->alpha(), 1.f);
    EXPECT_EQ(ci.imageBackground.get()->color(), platform::Color::black());
    EXPECT_EQ(ci.canvasGroupAge.get()->alpha(), 0.f);

    // The logo is in place 0.25 s later, and the panel is on its way.
    RunUntil([] { return platform::Time::time() >= 0.5; });
    // The logo ran from 0.2 s to 0.45 s and now has its exact end values, while the panel, which
    // began at 0.35 s, is still fading.
    EXPECT_EQ(ci.imageCI.get()->alpha(), 1.f);
    EXPECT_EQ(ci.imageCI.get()->transform().localScale().x, 1.f);
    EXPECT_GT(ci.canvasGroupAge.get()->alpha(), 0.f);
    EXPECT_LT(ci.canvasGroupAge.get()->alpha(), 1.f);

    // The panel and the white background are done at 1.35 s; the splash holds until 2.6 s.
    RunUntil([] { return platform::Time::time() >= 1.4; });
    EXPECT_EQ(ci.imageBackground.get()->color(), platform::Color::white());
    EXPECT_EQ(ci.canvasGroupAge.get()->alpha(), 1.f);
    EXPECT_FALSE(start.IsCompleted());

    RunUntil([&start] { return start.IsCompleted(); });
    EXPECT_FALSE(start.IsFaulted());
    EXPECT_GE(platform::Time::time(), 2.6);
    // Allows four frames at 60 per second, about 0.067 s, for waits that end on a frame boundary:
    // the start-up must finish between 2.6 s and roughly 2.667 s.
    EXPECT_LT(platform::Time::time(), 2.6 + 4.0 / 60.0);
    EXPECT_FALSE(Managers::Instance()->_isCiActing);
    EXPECT_TRUE(Managers::Instance()->_isInit);

    // With ciDestroySelf the splash is gone at the end of that frame.
    engine().Step();
    EXPECT_EQ(SplashRoot(), nullptr);
}

TEST_F(Splash, StaysInTheSceneWithoutCiDestroySelf) {
    const Task<void> start =
        Managers::InitAsync(CI::AgeType::All, OrientationType::Portrait, false, true, true);
    RunUntil([&start] { return start.IsCompleted(); });
    // Gives a pending destruction the frame it needs to take effect; without this step the splash
    // would be found even if it had been marked for removal.
    engine().Step();
    EXPECT_NE(SplashRoot(), nullptr);
}

TEST_F(Splash, DoesNotExistForAgeNoneAndTheStartUpEndsAtOnce) {
    const Task<void> start =
        Managers::InitAsync(CI::AgeType::None, OrientationType::Landscape, false, true, true);
    // Checked without a single engine step, so the whole start-up has to finish inside the call.
    EXPECT_TRUE(start.IsCompleted());
    EXPECT_FALSE(start.IsFaulted());
    EXPECT_EQ(SplashRoot(), nullptr);
    EXPECT_EQ(Managers::Instance()->_ciRoot.get(), nullptr);
    EXPECT_FALSE(Managers::Instance()->_isCiActing);
}

TEST_F(Splash, DestroyedWhilePlayingItEndsAndTheStartUpGoesOn) {
    platform::LogCapture capture;
    const Task<void> start =
        Managers::InitAsync(CI::AgeType::Age_19, OrientationType::Landscape, true, true, true);
    RunUntil([] { return platform::Time::time() >= 1.0; });
    platform::Object::Destroy(*SplashRoot());
    RunUntil([&start] { return start.IsCompleted(); });

    EXPECT_FALSE(start.IsFaulted());
    // The splash was destroyed at about 1.0 s of its 2.6 s. A start-up that still waited out the
    // timeline would miss this limit by far.
    EXPECT_LT(platform::Time::time(), 1.1);
    EXPECT_FALSE(Managers::Instance()->_isCiActing);
    // A cancellation is how a destroyed splash ends, not a fault.
    EXPECT_TRUE(capture.Texts(platform::LogLevel::Error).empty());
}

struct AgeCase {
    const char* name;
    CI::AgeType age;
    OrientationType orientation;
    // The group shown ("" for none) and whether its portrait pieces show.
    const char* group;
};

class SplashAge : public Splash, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(SplashAge, ShowsTheAgesGroupWithThePiecesOfTheOrientationOnly) {
    // Serves just to put a CI into the scene, which is there as soon as the call returns. Forget()
    // lets the start-up run on unwatched, and the age and orientation given here give way to those
    // of the case in SetAge below.
    Managers::InitAsync(CI::AgeType::All, OrientationType::Landscape, false, true, true).Forget();
    CI& ci = *SplashRoot()->GetComponent<CI>();

    ci.SetAge(GetParam().age, GetParam().orientation);
    const bool portrait = GetParam().orientation == OrientationType::Portrait;
    for (const char* group : {"AgeAll", "Age12", "Age19"}) {
        const GameObject& object = *ci.rootAge.get()->FindChild(group);
        const bool shown = std::string(group) == GetParam().group;
        EXPECT_EQ(object.activeSelf(), shown) << group;
        // activeSelf() reads an object's own flag and not its parent's, so the pieces inside a
        // hidden group may hold any value and are left unchecked.
        if (shown) {
            EXPECT_EQ(object.FindChild("IconPortrait")->activeSelf(), portrait);
            EXPECT_EQ(object.FindChild("DescPortrait")->activeSelf(), portrait);
            EXPECT_EQ(object.FindChild("IconLandscape")->activeSelf(), !portrait);
            EXPECT_EQ(object.FindChild("DescLandscape")->activeSelf(), !portrait);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ages, SplashAge,
    ::testing::Values(AgeCase{"AllLandscape", CI::AgeType::All, OrientationType::Landscape, "AgeAll"},
                      AgeCase{"Age12Portrait", CI::AgeType::Age_12, OrientationType::Portrait, "Age12"},
                      AgeCase{"Age19Landscape", CI::AgeType::Age_19, OrientationType::Landscape, "Age19"},
                      AgeCase{"NoneShowsNothing", CI::AgeType::None, OrientationType::Portrait, ""}),
    [](const auto& info) { return info.param.name; });

}  // namespace
