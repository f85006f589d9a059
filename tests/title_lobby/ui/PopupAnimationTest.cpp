/*
 * Compares popup animations frame by frame with curves the tests compute themselves. Expected
 * gives the value a tween should have after a number of frames, and ExpectNear allows an error in
 * proportion to the distance travelled. Opening is covered by a table with one moving quantity per
 * row; the plain tests cover closing, closing twice and switching the animation off. A popup's
 * look comes from its panel spec, which OpenMail has to store before it creates the popup.
 */
#include "title_lobby/ui/PopupAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/Easing.h"
#include "tests/title_lobby/ui/PopupStackFixture.h"

namespace {

using campz::test::PopupPanelSpec;
using Manager::Popup::PanelMoveType;
using Manager::Popup::PopupBase;
using Manager::Popup::PopupType;

// At this step the 0.2 s of an animation are 12 frames, the number the loops below count to.
constexpr float kFrame = 1.f / 60.f;
constexpr float kDuration = 0.2f;
constexpr float kScreenHeight = 720.f;

// The value of a tween from start to end over the animation's 0.2 s, `delay` seconds late, `frames`
// frames after it was started.
float Expected(float start, float end, platform::Ease ease, int frames, float delay = 0.f) {
    // With a delay of 0.1 s the value rests at start for 6 frames, is half way through its time at
    // frame 12 and arrives at frame 18.
    const float active = static_cast<float>(frames) * kFrame - delay;
    if (active <= 0.f) {
        return start;
    }
    // The cap at 1 holds the value at the end once the time is up, so later frames can be checked
    // with the same call.
    return start + (end - start) * platform::Easing::Evaluate(ease, std::min(active / kDuration, 1.f));
}

void ExpectNear(float actual, float expected, float range, const std::string& what, int frame) {
    // The tolerance is a thousandth of the distance but at least 0.001: a 400-pixel slide may be
    // off by 0.4, a scale or an alpha by 0.001.
    EXPECT_NEAR(actual, expected, 1e-3f * std::max(range, 1.f)) << what << " at frame " << frame;
}

// Popups that animate, with the game's time scale at 0 throughout: every popup tween runs on unscaled
// time.
class PopupAnimationTest : public campz::test::PopupStackFixture {
protected:
    PopupAnimationTest() { engine().timeScale(0.f); }

    // With isShow false the popup keeps its closed look until Show is called; with true it starts
    // to open at once.
    PopupBase& OpenMail(const PopupPanelSpec& spec, bool isShow) {
        mailPanel = spec;
        return *manager().Create(PopupType::PopupMail, isShow, false);
    }
};

// One thing the open animation moves: where it starts (the closed look) and where it rests.
struct OpenCase {
    const char* name;
    PopupPanelSpec spec;
    std::function<float(PopupBase&)> read;
    float start;
    float end;
    platform::Ease ease;
    float delay = 0.f;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name. Without it, a
// failure would show the struct as raw bytes.
void PrintTo(const OpenCase& c, std::ostream* os) {
    *os << c.name;
}

class PopupOpening : public PopupAnimationTest, public ::testing::WithParamInterface<OpenCase> {};

// Frames 0 to 24 cover 0.4 s, enough for the close button too, which needs 18 frames because of
// its delay.
TEST_P(PopupOpening, FollowsItsCurveOnUnscaledTime) {
    const OpenCase& c = GetParam();
    // Created hidden, so the starting value can be read before any tween runs.
    PopupBase& popup = OpenMail(c.spec, false);
    EXPECT_EQ(c.read(popup), c.start) << "the closed look";
    popup.Show();
    std::vector<float> samples;
    for (int frame = 0; frame <= 24; ++frame) {
        // Sampled before the step, so frame 0 is the moment right after Show.
        samples.push_back(c.read(popup));
        ExpectNear(samples.back(), Expected(c.start, c.end, c.ease, frame, c.delay),
                   std::abs(c.end - c.start), c.name, frame);
        // The flag follows the 0.2 s of the popup, not the row's own delay: it is set at frame 12
        // while the delayed close button moves on until frame 18.
        EXPECT_EQ(popup.IsAnimationEnded, frame >= 12) << "the end is reported 0.2 s on, at frame " << frame;
        engine().Step();
    }
    // Exact on purpose: a tween has to land on its end value, not merely close to it.
    EXPECT_EQ(samples.back(), c.end);
    // Expected uses the platform's own easing, so agreeing with it does not prove an overshoot.
    // This checks the samples directly.
    if (c.ease == platform::Ease::OutBack) {
        EXPECT_GT(*std::max_element(samples.begin(), samples.end()), c.end) << "the curve overshoots";
    }
}

float PanelScale(PopupBase& popup) {
    return popup.gameObject().FindChild("Panel")->transform().localScale().x;
}
float ButtonScale(PopupBase& popup) {
    // The button is a child of the panel, but its local scale does not include the panel's, so the
    // two can be followed separately.
    return popup.gameObject().FindChild("Panel/Close")->transform().localScale().x;
}
float PanelX(PopupBase& popup) {
    return popup.gameObject().FindChild("Panel")->transform().anchoredPosition().x;
}
float PanelY(PopupBase& popup) {
    return popup.gameObject().FindChild("Panel")->transform().anchoredPosition().y;
}
float GroupAlpha(PopupBase& popup) {
    return popup.gameObject().GetComponent<platform::CanvasGroup>()->alpha();
}

PopupPanelSpec Slide(PanelMoveType move, bool bounce = false) {
    PopupPanelSpec spec;
    spec.move = move;
    spec.isBounce = bounce;
    return spec;
}

// The move is left at its default, which gives a popup that opens without sliding and therefore
// closes at once.
PopupPanelSpec ScaleAndFade() {
    PopupPanelSpec spec;
    spec.isScale = true;
    spec.isFade = true;
    return spec;
}

// The panel rests at (30, 40) and measures 400 × 300 on a 720-pixel-high screen.
INSTANTIATE_TEST_SUITE_P(
    PopupAnimation, PopupOpening,
    ::testing::Values(
        // The open scale overshoots 1, as the popups always did.
        OpenCase{"PanelScale", ScaleAndFade(), PanelScale, 0.8f, 1.f, platform::Ease::OutBack},
        OpenCase{"CloseButtonAfterItsDelay", ScaleAndFade(), ButtonScale, 0.f, 1.f, platform::Ease::OutBack,
                 0.1f},
        OpenCase{"Fade", ScaleAndFade(), GroupAlpha, 0.f, 1.f, platform::Ease::OutCubic},
        OpenCase{"LeftToRight", Slide(PanelMoveType::LeftToRight), PanelX, -400.f, 0.f,
                 platform::Ease::OutCubic},
        OpenCase{"RightToLeft", Slide(PanelMoveType::RightToLeft), PanelX, 400.f, 0.f,
                 platform::Ease::OutCubic},
        OpenCase{"TopToBot", Slide(PanelMoveType::TopToBot), PanelY, 300.f, 0.f, platform::Ease::OutCubic},
        OpenCase{"BotToTop", Slide(PanelMoveType::BotToTop), PanelY, -kScreenHeight, 0.f,
                 platform::Ease::OutCubic},
        OpenCase{"BotToTopBouncing", Slide(PanelMoveType::BotToTop, true), PanelY, -kScreenHeight, 0.f,
                 platform::Ease::OutBack},
        // The other coordinate keeps its value.
        OpenCase{"BotToTopKeepsX", Slide(PanelMoveType::BotToTop), PanelX, 30.f, 30.f,
                 platform::Ease::OutCubic},
        OpenCase{"LeftToRightKeepsY", Slide(PanelMoveType::LeftToRight), PanelY, 40.f, 40.f,
                 platform::Ease::OutCubic}),
    [](const ::testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

TEST_F(PopupAnimationTest, CloseSlidesOutThenTheListLosesThePopup) {
    PopupPanelSpec spec = Slide(PanelMoveType::LeftToRight);
    spec.isScale = true;
    PopupBase& popup = OpenMail(spec, true);
    // Twenty frames are past both the slide's 12 and the delayed button's 18, so everything is at
    // rest before the close.
    engine().RunFrames(20);
    ASSERT_EQ(PanelX(popup), 0.f);
    const platform::Ref<PopupBase> ref(popup);

    popup.Close();
    // Frames 0 to 11 are checked before their step; the twelfth step ends the slide, takes the
    // popup off the list and destroys it. After that only the ref may be asked.
    for (int frame = 0; frame < 12; ++frame) {
        ASSERT_TRUE(ref.alive());
        // The panel leaves by the side it came from, from 0 back to -400.
        ExpectNear(PanelX(popup), Expected(0.f, -400.f, platform::Ease::OutCubic, frame), 400.f, "x", frame);
        ExpectNear(ButtonScale(popup), Expected(1.f, 0.f, platform::Ease::OutCubic, frame), 1.f,
                   "close button", frame);
        EXPECT_EQ(manager().popupUI.Count(), 1u) << "still sliding at frame " << frame;
        engine().Step();
    }
    EXPECT_TRUE(manager().popupUI.Empty()) << "the slide has ended";
    EXPECT_FALSE(ref.alive());
}

TEST_F(PopupAnimationTest, WithoutASlideTheCloseIsAtOnce) {
    PopupBase& popup = OpenMail(ScaleAndFade(), true);
    engine().RunFrames(3);
    const platform::Ref<PopupBase> ref(popup);
    popup.Close();
    EXPECT_TRUE(manager().popupUI.Empty());
    // The scale is still the one reached three frames into the opening. The popup can be read
    // after Close because it is destroyed only at the end of the frame.
    EXPECT_EQ(PanelScale(popup), Expected(0.8f, 1.f, platform::Ease::OutBack, 3)) << "no shrinking";
    engine().Step();
    EXPECT_FALSE(ref.alive());
}

TEST_F(PopupAnimationTest, ASecondCloseDuringTheSlideChangesNothing) {
    PopupBase& popup = OpenMail(Slide(PanelMoveType::TopToBot), true);
    engine().RunFrames(20);
    int closeEvents = 0;
    popup.OnCloseEvent = [&closeEvents] { ++closeEvents; };
    std::vector<std::int32_t> counts;
    const platform::Subscription watch =
        manager().popupUI.ObserveCountChanged().Subscribe([&counts](std::int32_t n) { counts.push_back(n); });
    const platform::Ref<PopupBase> ref(popup);

    popup.Close();
    engine().RunFrames(5);
    popup.Close();
    // Starts at 5 to match the frames already run. Had the second Close restarted the slide, the
    // panel would be off its first curve from here on.
    for (int frame = 5; frame < 12; ++frame) {
        ExpectNear(PanelY(popup), Expected(0.f, 300.f, platform::Ease::OutCubic, frame), 300.f, "y", frame);
        engine().Step();
    }
    EXPECT_FALSE(ref.alive());
    EXPECT_EQ(closeEvents, 1);
    // One entry means one removal, from one popup to none; a second removal would have added
    // another.
    EXPECT_EQ(counts, std::vector<std::int32_t>{0});
}

TEST_F(PopupAnimationTest, DisablingTheAnimationStopsItsTweens) {
    PopupPanelSpec spec = ScaleAndFade();
    spec.move = PanelMoveType::RightToLeft;
    PopupBase& popup = OpenMail(spec, true);
    // Four frames are about 0.07 s: the panel is still moving, and the close button's 0.1 s delay
    // has not yet run out.
    engine().RunFrames(4);
    const float x = PanelX(popup), scale = PanelScale(popup), alpha = GroupAlpha(popup);
    // Makes sure that the panel is short of its resting place; otherwise the comparisons below
    // would hold even if the tweens had gone on.
    ASSERT_GT(x, 0.f);

    popup.PopupAnimation->enabled(false);
    engine().RunFrames(20);
    EXPECT_EQ(PanelX(popup), x);
    EXPECT_EQ(PanelScale(popup), scale);
    EXPECT_EQ(GroupAlpha(popup), alpha);
    // A tween still waiting for its delay has to be stopped as well, not just those already
    // moving.
    EXPECT_EQ(ButtonScale(popup), 0.f) << "the close button never popped in";
}

}  // namespace
