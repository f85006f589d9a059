/*
 * Opens popups from templates built in code, advances the engine frame by frame and compares
 * scale, alpha and position with values computed from the easing curves. OpenAnimated turns a
 * PanelSpec into a template and a popup, the small readers fetch the live objects, and
 * ExpectedSteps supplies the curve from the last frame's unscaled length. An animation takes its
 * first step inside Show or Close, so sampling begins before the next engine step. Other tests
 * interrupt a close, disable its object or give it nothing to slide, and the last checks the curve
 * functions without an engine.
 */
#include "framework_services/ui_runtime/popup/PopupAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Object.h"
#include "platform/time/Time.h"
#include "tests/framework_services/ui_runtime/popup/PopupFixture.h"
#include "tests/framework_services/ui_runtime/ui/ExpectedSteps.h"

namespace {

using campz::test::ExpectedSteps;
using campz::test::ExpectSteps;
using campz::test::PanelSpec;
using campz::test::TestPopup;
using OrvaneAsset::PanelMoveType;
using OrvaneAsset::PopupAnimation;
using platform::Vector2;

// A panel that enters from the bottom starts at minus this height, whatever its own size or
// resting y.
constexpr float kScreenHeight = 720.f;
constexpr float kTolerance = 1e-4f;

// Popups that animate, with the game's time scale at 0 throughout.
class PopupAnimationTest : public campz::test::PopupFixture {
protected:
    // With scaled time standing still, an animation that advanced on it would stay at its first
    // value and fail these tests.
    PopupAnimationTest() { engine().timeScale(0.f); }

    // The spec may be a temporary, because RegisterPopup copies it into the template. Passing
    // false for isShow leaves the popup in the look its initialisation gave it, so a test can read
    // that look or call Show at a moment of its choosing.
    TestPopup* OpenAnimated(const PanelSpec& spec, bool isShow = true) {
        RegisterPopup("Animated", OrvaneAsset::PopupSameType::UI, false, &spec);
        return Open("Animated", "animated", isShow);
    }
    // The child is dereferenced unchecked, so this works only for a popup whose template was given
    // a PanelSpec.
    static platform::GameObject& Panel(TestPopup& popup) { return *popup.gameObject().FindChild("Panel"); }
    // Needs closeButton set in the spec as well; tests that leave it false must not call this.
    static platform::GameObject& CloseButton(TestPopup& popup) {
        return *popup.gameObject().FindChild("Panel/Close");
    }
    static float Alpha(TestPopup& popup) {
        return popup.gameObject().GetComponent<platform::CanvasGroup>()->alpha();
    }
};

// Both scales are uniform factors, compared with a vector of ones multiplied by them. Position is
// the panel's alone.
struct ClosedLook {
    const char* name;
    PanelSpec spec;
    float alpha;
    float panelScale;
    float closeButtonScale;
    Vector2 anchored;
};

class PopupClosedLook : public PopupAnimationTest, public ::testing::WithParamInterface<ClosedLook> {};

TEST_P(PopupClosedLook, InitPutsThePopupInItsClosedLook) {
    TestPopup* popup = OpenAnimated(GetParam().spec, false);
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(Alpha(*popup), GetParam().alpha);
    EXPECT_EQ(Panel(*popup).transform().localScale(), platform::Vector3::one() * GetParam().panelScale);
    EXPECT_EQ(CloseButton(*popup).transform().localScale(),
              platform::Vector3::one() * GetParam().closeButtonScale);
    EXPECT_EQ(Panel(*popup).transform().anchoredPosition(), GetParam().anchored);
}

// The panel rests at (30, 40) and measures 400 × 300 on a 720-pixel-high screen.
INSTANTIATE_TEST_SUITE_P(
    PopupAnimation, PopupClosedLook,
    ::testing::Values(
        ClosedLook{"Fade", {false, true, PanelMoveType::None, true}, 0.f, 1.f, 1.f, {30.f, 40.f}},
        ClosedLook{"Scale", {true, false, PanelMoveType::None, true}, 1.f, 0.8f, 0.f, {30.f, 40.f}},
        ClosedLook{"LeftToRightStartsOneWidthLeft",
                   {false, false, PanelMoveType::LeftToRight, true},
                   1.f,
                   1.f,
                   1.f,
                   {-400.f, 40.f}},
        ClosedLook{"RightToLeftStartsOneWidthRight",
                   {false, false, PanelMoveType::RightToLeft, true},
                   1.f,
                   1.f,
                   1.f,
                   {400.f, 40.f}},
        ClosedLook{"TopToBotStartsOneHeightUp",
                   {false, false, PanelMoveType::TopToBot, true},
                   1.f,
                   1.f,
                   1.f,
                   {30.f, 300.f}},
        ClosedLook{"BotToTopStartsOneScreenHeightDown",
                   {true, true, PanelMoveType::BotToTop, true},
                   0.f,
                   0.8f,
                   0.f,
                   {30.f, -kScreenHeight}}),
    [](const ::testing::TestParamInfo<ClosedLook>& info) { return std::string(info.param.name); });

// Follows one opening with every effect on, sampling all values in the same loop so that they can
// be compared frame for frame.
TEST_F(PopupAnimationTest, OpenScalesFadesAndSlidesInOnUnscaledTimeWithTheCloseButtonAfterTheDelay) {
    TestPopup* popup = OpenAnimated({true, true, PanelMoveType::BotToTop, true}, false);
    ASSERT_NE(popup, nullptr);
    // Read before Show, so that the close button's delay is measured from the start of the
    // opening.
    const double openedAt = platform::Time::realtimeSinceStartup();
    popup->Show();

    constexpr int kFrames = 24;
    std::vector<float> panelScale, alpha, panelY, panelX, buttonScale;
    std::vector<double> realElapsed;
    for (int i = 0; i < kFrames; ++i) {
        // The first sample is taken without a step, since Show has already run the first step. The
        // 24 samples therefore span 23 engine steps.
        if (i > 0) {
            engine().Step();
        }
        panelScale.push_back(Panel(*popup).transform().localScale().x);
        alpha.push_back(Alpha(*popup));
        panelY.push_back(Panel(*popup).transform().anchoredPosition().y);
        panelX.push_back(Panel(*popup).transform().anchoredPosition().x);
        buttonScale.push_back(CloseButton(*popup).transform().localScale().x);
        realElapsed.push_back(platform::Time::realtimeSinceStartup() - openedAt);
    }

    ExpectSteps(panelScale, ExpectedSteps(0.8f, 1.f, 0.2f, &PopupAnimation::EaseOutBack, false, kFrames),
                "panel scale");
    // This is why the scale is compared without clamping the blend: halfway through, EaseOutBack
    // gives about 1.088, so the scale is 0.8 + 0.2 × 1.088, or about 1.018.
    EXPECT_GT(*std::max_element(panelScale.begin(), panelScale.end()), 1.f) << "the open scale overshoots";
    ExpectSteps(alpha, ExpectedSteps(0.f, 1.f, 0.2f, &PopupAnimation::EaseOutCubic, true, kFrames), "alpha");
    ExpectSteps(panelY,
                ExpectedSteps(-kScreenHeight, 0.f, 0.2f, &PopupAnimation::EaseOutCubic, true, kFrames), "y");
    // A vertical slide leaves x at its resting 30, while y ends at 0 and not at the resting 40.
    EXPECT_EQ(panelX, std::vector<float>(kFrames, 30.f));

    // The close button waits 0.1 s of real time, then pops in like the panel.
    const auto started = static_cast<int>(
        std::find_if(realElapsed.begin(), realElapsed.end(), [](double s) { return s >= 0.1 - 1e-9; }) -
        realElapsed.begin());
    ASSERT_LT(started, kFrames);
    EXPECT_EQ(std::vector<float>(buttonScale.begin(), buttonScale.begin() + started),
              std::vector<float>(started, 0.f));
    // The button's curve is counted from the first sample at or past the delay, so its expected
    // list is shorter by the samples spent waiting.
    ExpectSteps(std::vector<float>(buttonScale.begin() + started, buttonScale.end()),
                ExpectedSteps(0.f, 1.f, 0.2f, &PopupAnimation::EaseOutBack, false, kFrames - started),
                "close button");

    // ExpectSteps tolerates small differences; these exact comparisons require the end values
    // themselves to be set.
    EXPECT_EQ(panelScale.back(), 1.f);
    EXPECT_EQ(alpha.back(), 1.f);
    EXPECT_EQ(panelY.back(), 0.f);
    EXPECT_EQ(buttonScale.back(), 1.f);
}

TEST_F(PopupAnimationTest, CloseSlidesOutThenLeavesTheListAndGoes) {
    TestPopup* popup = OpenAnimated({false, false, PanelMoveType::LeftToRight, true});
    ASSERT_NE(popup, nullptr);
    engine().RunFrames(20);
    // The opening slide has ended at x 0, which is where the closing slide must start; y keeps its
    // resting 40.
    ASSERT_EQ(Panel(*popup).transform().anchoredPosition(), (Vector2{0.f, 40.f}));
    int closeEvents = 0;
    popup->OnCloseEvent = [&closeEvents] { ++closeEvents; };
    const platform::Ref<TestPopup> ref(popup);

    // The popup leaves its list as the slide ends and goes at the end of that frame: the position is
    // read at that moment.
    std::vector<float> x, button;
    auto read = [&] {
        x.push_back(Panel(*popup).transform().anchoredPosition().x);
        button.push_back(CloseButton(*popup).transform().localScale().x);
    };
    const platform::Subscription atRemoval =
        manager().OnPopupCountChanged().Subscribe([&](std::int32_t) { read(); });
    popup->Close();
    read();
    // The limit of 40 samples ends the loop if the popup is never removed, and the assertion below
    // then reports it.
    while (x.size() < 40) {
        engine().Step();
        // Once the popup is gone its panel can't be read. The last sample of that frame has
        // already been taken by the subscription, so nothing is missing from x.
        if (!ref.alive()) {
            break;
        }
        read();
    }

    ASSERT_FALSE(ref.alive());
    const auto frames = static_cast<int>(x.size());
    ExpectSteps(x, ExpectedSteps(0.f, -400.f, 0.2f, &PopupAnimation::EaseOutCubic, true, frames), "x");
    // The button shrinks from the first step, without a delay, even though isScale is off in this
    // spec.
    ExpectSteps(button, ExpectedSteps(1.f, 0.f, 0.2f, &PopupAnimation::EaseOutCubic, false, frames),
                "close button");
    EXPECT_EQ(x.back(), -400.f);
    EXPECT_EQ(closeEvents, 1);
}

// Calls Close twice on the same popup, the second time with the panel partway, and checks that
// only the second slide leads to removal.
TEST_F(PopupAnimationTest, SecondCloseDuringTheSlideRestartsItAndRemovesOnce) {
    TestPopup* popup = OpenAnimated({false, false, PanelMoveType::TopToBot});
    engine().RunFrames(20);
    int closeEvents = 0;
    popup->OnCloseEvent = [&closeEvents] { ++closeEvents; };
    std::vector<std::int32_t> counts;
    const platform::Subscription watch =
        manager().OnPopupCountChanged().Subscribe([&counts](std::int32_t total) { counts.push_back(total); });
    const platform::Ref<TestPopup> ref(popup);

    popup->Close();
    engine().RunFrames(5);
    const float midway = Panel(*popup).transform().anchoredPosition().y;
    ASSERT_GT(midway, 0.f);
    ASSERT_LT(midway, 300.f);
    popup->Close();
    // The second Close has run one step already, so the panel is compared with the first value of
    // a new slide from midway to 300, not with midway itself.
    EXPECT_NEAR(Panel(*popup).transform().anchoredPosition().y,
                ExpectedSteps(midway, 300.f, 0.2f, &PopupAnimation::EaseOutCubic, true, 1)[0], kTolerance)
        << "the new slide starts where the panel is";
    // This is 13 frames after the first Close but only 8 after the second, so a removal here could
    // come only from the slide that was replaced.
    engine().RunFrames(8);
    EXPECT_EQ(manager().popupUI.Count(), 1u) << "the first slide's end no longer counts";
    RunUntil([&] { return !ref.alive(); }, 20);

    // The close event fires for each call to Close, while the count changes once, to 0.
    EXPECT_EQ(closeEvents, 2);
    EXPECT_EQ(counts, std::vector<std::int32_t>{0});
}

TEST_F(PopupAnimationTest, DisablingTheObjectStopsTheCloseAndThePopupStaysUntilDestroyed) {
    TestPopup* popup = OpenAnimated({false, false, PanelMoveType::RightToLeft});
    engine().RunFrames(20);
    const platform::Ref<TestPopup> ref(popup);
    popup->Close();
    engine().RunFrames(3);

    popup->gameObject().SetActive(false);
    // Thirty frames are more than a full slide takes, so a close that was merely late would show
    // up here as a removed popup.
    engine().RunFrames(30);
    EXPECT_TRUE(ref.alive());
    EXPECT_EQ(manager().popupUI.Count(), 1u);

    platform::Object::Destroy(popup->gameObject());
    // Destroy takes effect during the step, and the manager then drops the popup without a
    // completed close.
    engine().Step();
    EXPECT_TRUE(manager().IsNotOpenPopup());
}

TEST_F(PopupAnimationTest, WithoutASlideOrAPanelTheCloseCompletesAtOnce) {
    TestPopup* scaled = OpenAnimated({true, true, PanelMoveType::None, true});
    // No engine step follows before the check: scale and fade don't delay a close, only a slide
    // does.
    scaled->Close();
    EXPECT_TRUE(manager().IsNotOpenPopup());

    RegisterPopup("Panelless", OrvaneAsset::PopupSameType::UI, false, nullptr);
    engine().templates().Register("_UI/Popup/Panelless", [](platform::GameObject& root) {
        root.AddComponent<TestPopup>();
        // The component's rect and rectCloseButton stay unset, so the slide requested below has
        // nothing to move.
        auto& animation = root.AddComponent<PopupAnimation>();
        animation.isScale = true;
        animation.isFade = true;
        animation.panelMoveType = PanelMoveType::BotToTop;
    });
    TestPopup* panelless = Open("Panelless", "panelless");
    ASSERT_NE(panelless, nullptr);
    engine().RunFrames(20);
    EXPECT_EQ(Alpha(*panelless), 1.f) << "it still fades in";
    panelless->Close();
    EXPECT_TRUE(manager().IsNotOpenPopup());
}

TEST(PopupAnimationCurves, FollowTheirFormulas) {
    // The ends are included: at 0 the back curve gives 1 - 2.70158 + 1.70158 = 0, and at 1 both
    // curves give 1.
    for (const float t : {0.f, 0.1f, 0.25f, 0.5f, 0.75f, 0.9f, 1.f}) {
        const float u = t - 1.f;
        EXPECT_NEAR(PopupAnimation::EaseOutCubic(t), 1.f - std::pow(1.f - t, 3.f), 1e-6f) << t;
        EXPECT_NEAR(PopupAnimation::EaseOutBack(t), 1.f + 2.70158f * u * u * u + 1.70158f * u * u, 1e-6f)
            << t;
    }
    EXPECT_GT(PopupAnimation::EaseOutBack(0.5f), 1.f);
}

}  // namespace
