/*
 * Presses, slides and releases a simulated pointer on a button and compares two records with what
 * is expected: the scale sampled over a run of frames, and the order of the raised events. The
 * fixture holds the game's time scale at 0, so a swell or spring that still moves must run on
 * unscaled time. Each fixture test steps the engine once before its first press, because the
 * button has to start first. The curves are also checked on their own, without an engine.
 */
#include "framework_services/ui_runtime/ui/UIButton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/scene/Object.h"
#include "tests/framework_services/ui_runtime/ui/ExpectedSteps.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using campz::test::ExpectedSteps;
using campz::test::ExpectSteps;
using campz::test::SampleFrames;
using OrvaneAsset::UIButton;
using platform::Vector2;

// Centred here, the 200 × 80 button covers x 540 to 740 and y 320 to 400, which leaves the second
// point far outside it.
constexpr Vector2 kOnButton{640.f, 360.f};
constexpr Vector2 kOffButton{20.f, 20.f};

// A 200 × 80 button at the screen's centre that logs its events, with the game's time scale at 0.
class UIButtonTest : public campz::test::UiFixture {
protected:
    UIButtonTest() {
        engine().timeScale(0.f);
        button = &MakeRect("Button", MakeCanvas("Screen").gameObject(), {}, {200.f, 80.f})
                      .AddComponent<UIButton>();
        // All five listeners append to one list, so a test checks the order across events and not
        // just how often each came.
        button->onDown.AddListener([this] { events.push_back("down"); });
        button->onUp.AddListener([this] { events.push_back("up"); });
        button->onClick.AddListener([this] { events.push_back("click"); });
        button->onEnter.AddListener([this] { events.push_back("enter"); });
        button->onExit.AddListener([this] { events.push_back("exit"); });
    }

    float Scale() const { return button->transform().localScale().x; }
    std::vector<float> Scales(int frames) {
        return SampleFrames(
            engine(), [this] { return Scale(); }, frames);
    }

    // A tap held for ten frames, and ten frames after it, at scale 1 throughout.
    void ExpectTapLeavesTheScaleAlone() {
        pointer().Down(kOnButton);
        const std::vector<float> pressed = Scales(10);
        pointer().Up(kOnButton);
        const std::vector<float> released = Scales(10);
        EXPECT_EQ(pressed, std::vector<float>(10, 1.f));
        EXPECT_EQ(released, std::vector<float>(10, 1.f));
    }

    UIButton* button = nullptr;
    std::vector<std::string> events;
};

TEST_F(UIButtonTest, TapSwellsThenSpringsBackAndClicks) {
    engine().Step();  // the button starts
    pointer().Down(kOnButton);
    const std::vector<float> swell = Scales(10);
    pointer().Up(kOnButton);
    // Ten frames outlast the 0.1 s swell and 36 the 0.5 s spring, which is why both runs can be
    // held to their exact end values.
    const std::vector<float> spring = Scales(36);

    ExpectSteps(swell, ExpectedSteps(1.f, 1.03f, 0.1f, &UIButton::EaseOutCubic, false, 10), "swell");
    EXPECT_EQ(swell.back(), 1.03f);
    ExpectSteps(spring, ExpectedSteps(1.03f, 1.f, 0.5f, &UIButton::EaseOutElastic, false, 36), "spring back");
    // The elastic curve rises above 1 on its way: at 1.35 the scale is 1.03 − 0.03 × 1.35, about
    // 0.99.
    EXPECT_LT(*std::min_element(spring.begin(), spring.end()), 1.f) << "the spring swings past its rest";
    EXPECT_EQ(spring.back(), 1.f);
    // The exit comes although the pointer never moved off the button: lifting it ends the hover as
    // well.
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
}

TEST_F(UIButtonTest, PressOnAButtonThatIsNotInteractableStillRaisesItsRelease) {
    engine().Step();
    button->interactable(false);
    ExpectTapLeavesTheScaleAlone();
    // Being not interactable holds back enter, down, click and exit, but not the release.
    EXPECT_EQ(events, std::vector<std::string>{"up"});
}

TEST_F(UIButtonTest, SlidingOffSpringsBackOnceAndTheReleaseDoesNotAnimateAgain) {
    engine().Step();
    pointer().Down(kOnButton);
    engine().RunFrames(10);
    pointer().Move(kOffButton);
    std::vector<float> spring = Scales(4);
    pointer().Up(kOffButton);
    const std::vector<float> afterRelease = Scales(32);
    // The release comes between two frames: the spring back goes on through it as one run.
    EXPECT_EQ(afterRelease.front(), spring.back());
    // The first sample after the release repeats the last one before it, so it is left out: 4 + 31
    // samples make the 35 steps compared.
    spring.insert(spring.end(), afterRelease.begin() + 1, afterRelease.end());

    ExpectSteps(spring, ExpectedSteps(1.03f, 1.f, 0.5f, &UIButton::EaseOutElastic, false, 35), "spring back");
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "down", "exit", "up"}));
}

TEST_F(UIButtonTest, WithoutTheScaleAnimationTheScaleNeverChanges) {
    button->IsScaleAnim = false;
    engine().Step();
    ExpectTapLeavesTheScaleAlone();
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));

    // Turned on later, the swell needs the press scale taken again.
    button->IsScaleAnim = true;
    pointer().Down(kOnButton);
    engine().RunFrames(10);
    EXPECT_EQ(Scale(), 1.f);
    pointer().Up(kOnButton);
    // More frames than a whole spring takes, so nothing is still animating when the next press
    // begins.
    engine().RunFrames(40);
    button->SetButtonScalePower();
    pointer().Down(kOnButton);
    engine().RunFrames(10);
    EXPECT_EQ(Scale(), 1.03f);
}

// Looks at the button on its object as the object goes: its destroy hook runs after the button's.
struct DestroyProbe : platform::Behaviour {
    platform::Ref<UIButton> button;
    std::function<void(const UIButton&)> look;
    void OnDestroy() override { look(*button); }
};

TEST_F(UIButtonTest, DestructionDropsTheClickListenersAndStopsTheAnimation) {
    engine().Step();
    // Each start value differs from the one expected below, so the test also fails if the probe
    // never looks.
    std::size_t clickListeners = 99, downListeners = 0, routines = 99;
    auto& probe = button->gameObject().AddComponent<DestroyProbe>();
    probe.button = button;
    // The probe writes to this test's locals by reference, so the destruction has to run before
    // the test returns.
    probe.look = [&](const UIButton& b) {
        clickListeners = b.onClick.listenerCount();
        downListeners = b.onDown.listenerCount();
        routines = b.runningRoutines();
    };
    pointer().Down(kOnButton);
    ASSERT_EQ(button->runningRoutines(), 1u);

    platform::Object::Destroy(button->gameObject());
    engine().Step();
    EXPECT_EQ(clickListeners, 0u);
    EXPECT_EQ(downListeners, 1u) << "only onClick is emptied";
    EXPECT_EQ(routines, 0u);
}

TEST(UIButtonCurves, FollowTheirFormulas) {
    for (const float t : {0.1f, 0.25f, 0.5f, 0.75f, 0.9f}) {
        EXPECT_NEAR(UIButton::EaseOutCubic(t), 1.f - std::pow(1.f - t, 3.f), 1e-6f) << t;
        const float elastic =
            std::pow(2.f, -10.f * t) * std::sin((t - 0.075f) * 2.f * std::numbers::pi_v<float> / 0.3f) + 1.f;
        EXPECT_NEAR(UIButton::EaseOutElastic(t), elastic, 1e-5f) << t;
    }
    // Both ends must be exact. At 1 the formula alone gives 1 + 2^−10 × 0.5, about 1.0005, so the
    // end value cannot come from it.
    EXPECT_EQ(UIButton::EaseOutElastic(0.f), 0.f);
    EXPECT_EQ(UIButton::EaseOutElastic(1.f), 1.f);
    // At 0.15 the sine's argument is 0.075 × 2π / 0.3 = π/2, so the curve stands at 2^−1.5 + 1,
    // about 1.35.
    EXPECT_GT(UIButton::EaseOutElastic(0.15f), 1.f);
}

}  // namespace
