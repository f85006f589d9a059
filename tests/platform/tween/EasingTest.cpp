/*
 * Compares Easing::Evaluate with values computed here from the curve formulas. One table takes the
 * curves with default options at times 0, 0.5 and 1; the other varies amplitude and period and
 * goes outside the 0..1 range. Both take their elastic reference values from the same two helper
 * functions.
 */
#include "platform/tween/Easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace {

using platform::Ease;
using platform::EaseOptions;
using platform::Easing;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;

struct EaseCase {
    const char* name;
    Ease ease;
    float atHalf;  // every curve is 0 at 0 and 1 at 1
};

// Elastic, amplitude 1: phase s = p / 4.
float ElasticIn(float t, float p) {
    // For t = 0.5 and p = 0.3 the envelope is 2^-5 and the sine is 0.5, which gives -1/64: the
    // curve first dips below its start.
    return -std::exp2(10.f * (t - 1.f)) * std::sin((t - 1.f - p / 4.f) * 2.f * kPi / p);
}
float ElasticOut(float t, float p) {
    return std::exp2(-10.f * t) * std::sin((t - p / 4.f) * 2.f * kPi / p) + 1.f;
}

TEST(Easing, EveryCurveMatchesItsFormulaAtTheStartTheMiddleAndTheEnd) {
    const float s = kOvershoot;
    // The back rows put t - 1 = -0.5 into the cubic, hence the factors -0.125 and 0.25.
    // InOutElastic at its middle is the out half at its own time 0, scaled into 0.5..1; with
    // period 0.45 the sine there is -1, so the result is 0.5.
    const EaseCase cases[] = {
        {"Linear", Ease::Linear, 0.5f},
        {"InSine", Ease::InSine, 1.f - std::cos(kPi / 4.f)},
        {"OutSine", Ease::OutSine, std::sin(kPi / 4.f)},
        {"InOutSine", Ease::InOutSine, 0.5f},
        {"InQuad", Ease::InQuad, 0.25f},
        {"OutQuad", Ease::OutQuad, 0.75f},
        {"InOutQuad", Ease::InOutQuad, 0.5f},
        {"InCubic", Ease::InCubic, 0.125f},
        {"OutCubic", Ease::OutCubic, 0.875f},
        {"InOutCubic", Ease::InOutCubic, 0.5f},
        {"InExpo", Ease::InExpo, std::exp2(-5.f)},
        {"OutExpo", Ease::OutExpo, 1.f - std::exp2(-5.f)},
        {"InOutExpo", Ease::InOutExpo, 0.5f},
        {"InCirc", Ease::InCirc, 1.f - std::sqrt(0.75f)},
        {"OutCirc", Ease::OutCirc, std::sqrt(0.75f)},
        {"InOutCirc", Ease::InOutCirc, 0.5f},
        {"InBack", Ease::InBack, 0.25f * ((s + 1.f) * 0.5f - s)},
        {"OutBack", Ease::OutBack, 1.f + (s + 1.f) * -0.125f + s * 0.25f},
        {"InOutBack", Ease::InOutBack, 0.5f},
        {"InElastic", Ease::InElastic, ElasticIn(0.5f, 0.3f)},
        {"OutElastic", Ease::OutElastic, ElasticOut(0.5f, 0.3f)},
        {"InOutElastic", Ease::InOutElastic, (ElasticOut(0.f, 0.45f) + 1.f) / 2.f},
        {"Flash", Ease::Flash, 0.5f},
        {"InFlash", Ease::InFlash, 0.25f},
        {"OutFlash", Ease::OutFlash, 0.75f},
        {"InOutFlash", Ease::InOutFlash, 0.5f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The ends are compared exactly, the middle with a tolerance. The bare elastic-out formula
        // with period 0.3 gives 1 + 0.5/1024 at time 1, so evaluating it there without pinning the
        // end would fail.
        EXPECT_EQ(Easing::Evaluate(c.ease, 0.f), 0.f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
        EXPECT_EQ(Easing::Evaluate(c.ease, 1.f), 1.f);
    }
    // The overshooting curves do leave 0..1 in the middle.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.5f), 1.0876975f, 1e-5f);
    // 1 + 2^-5 * 0.5 = 1.015625.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.5f), 1.015625f, 1e-5f);
}

struct ShapedCase {
    const char* name;
    Ease ease;
    float t;
    // What this controls depends on the curve: the number of flashes for the flash curves, the
    // overshoot for OutBack. Empty means the curve's default.
    std::optional<float> amplitude;
    std::optional<float> period;
    float expected;
};

TEST(Easing, ShapeOptionsAndTimesOutsideTheRange) {
    // An even flash count ends at 0 and an odd one at 1. With two flashes the value climbs to 1 by
    // half time, so a quarter of the way in it is 0.5.
    const ShapedCase cases[] = {
        // Two flashes: there and back, ending where they began.
        {"Flash x2 middle", Ease::Flash, 0.5f, 2.f, {}, 1.f},
        {"Flash x2 end", Ease::Flash, 1.f, 2.f, {}, 0.f},
        {"Flash x2 quarter", Ease::Flash, 0.25f, 2.f, {}, 0.5f},
        {"OutFlash x3 end", Ease::OutFlash, 1.f, 3.f, {}, 1.f},
        // Without overshoot OutBack is OutCubic.
        {"OutBack overshoot 0", Ease::OutBack, 0.5f, 0.f, {}, 0.875f},
        {"OutElastic period 0.5", Ease::OutElastic, 0.5f, {}, 0.5f, ElasticOut(0.5f, 0.5f)},
        {"before the start", Ease::OutBack, -1.f, {}, {}, 0.f},
        {"past the end", Ease::InElastic, 2.f, {}, {}, 1.f},
        {"not a number", Ease::Linear, std::nanf(""), {}, {}, 0.f},
    };
    for (const ShapedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Times below 0 or above 1 give the value at the nearer end, and NaN counts as the start.
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t, EaseOptions{c.amplitude, c.period}), c.expected, 1e-5f);
    }
}

}  // namespace
