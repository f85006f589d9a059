#include "platform/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDefaultOvershoot = 1.70158f;
constexpr float kDefaultElasticPeriod = 0.3f;

// Runs an "in" curve forwards for the first half and mirrored for the second: the in-out form of any curve.
template <class In>
float InOut(float t, In in) {
    return t < 0.5f ? in(2.f * t) / 2.f : 1.f - in(2.f - 2.f * t) / 2.f;
}

float InSine(float t) {
    return 1.f - std::cos(t * kPi / 2.f);
}
float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
// 2^(10(t − 1)), pinned to 0 at t = 0 (the formula leaves 2^−10 there).
float InExpo(float t) {
    return t <= 0.f ? 0.f : std::exp2(10.f * (t - 1.f));
}
float InCirc(float t) {
    return 1.f - std::sqrt(std::max(0.f, 1.f - t * t));
}
// s = overshoot: t²((s + 1)t − s).
float InBack(float t, float s) {
    return t * t * ((s + 1.f) * t - s);
}

// In-out back widens the overshoot by 1.525 so that each half overshoots as far as the plain curve does.
float InOutBack(float t, float s) {
    const float s2 = s * 1.525f;
    return InOut(t, [s2](float u) { return InBack(u, s2); });
}

// Elastic: with amplitude a (at least 1), period p and phase s = p / 2π · asin(1 / a),
//   in(t)  = −a · 2^(10(t − 1)) · sin((t − 1 − s) · 2π / p)
//   out(t) = a · 2^(−10t) · sin((t − s) · 2π / p) + 1
//   in-out = in on the first half, out on the second, each squeezed into its half (period 0.45 by default).
// Both ends are pinned to exactly 0 and 1.
float PositiveOr(std::optional<float> value, float fallback) {
    return value && *value > 0.f ? *value : fallback;
}

struct Elastic {
    float a;
    float p;
    float s;

    Elastic(const EaseOptions& options, float defaultPeriod)
        : a(std::max(1.f, options.amplitude.value_or(1.f))),
          p(PositiveOr(options.period, defaultPeriod)),
          s(p / (2.f * kPi) * std::asin(1.f / a)) {}

    float Wave(float u) const { return a * std::sin((u - s) * 2.f * kPi / p); }
    float In(float t) const { return -std::exp2(10.f * (t - 1.f)) * Wave(t - 1.f); }
    float Out(float t) const { return std::exp2(-10.f * t) * Wave(t) + 1.f; }
};

float InOutElastic(float t, const Elastic& e) {
    if (t < 0.5f) {
        return e.In(2.f * t) / 2.f;
    }
    return (e.Out(2.f * t - 1.f) + 1.f) / 2.f;
}

// Flash: the time is cut into n equal steps (n = the flash count); odd steps (1st, 3rd, …) run from the start
// to the end value and even ones back, so an odd count ends at the end value and an even count where it
// began. Within a step at local share u the value follows
//   Flash: u        InFlash: u²        OutFlash: 1 − (1 − u)²        InOutFlash: the in-out quad of u
// rising, and 1 minus the same falling. With the default single flash the four equal Linear, InQuad, OutQuad
// and InOutQuad.
float FlashStep(Ease ease, float u) {
    switch (ease) {
        case Ease::InFlash:
            return InQuad(u);
        case Ease::OutFlash:
            return 1.f - InQuad(1.f - u);
        case Ease::InOutFlash:
            return InOut(u, InQuad);
        default:
            return u;
    }
}

float Flash(Ease ease, float t, const EaseOptions& options) {
    const int n = std::max(1, static_cast<int>(std::lround(options.amplitude.value_or(1.f))));
    const int step = std::min(n - 1, static_cast<int>(std::floor(t * static_cast<float>(n))));
    const float u = t * static_cast<float>(n) - static_cast<float>(step);
    const float shaped = FlashStep(ease, std::clamp(u, 0.f, 1.f));
    return step % 2 == 0 ? shaped : 1.f - shaped;
}

float Curve(Ease ease, float t, const EaseOptions& options) {
    const float overshoot = options.amplitude.value_or(kDefaultOvershoot);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.f) / 2.f;
        case Ease::InQuad:
            return InQuad(t);
        case Ease::OutQuad:
            return 1.f - InQuad(1.f - t);
        case Ease::InOutQuad:
            return InOut(t, InQuad);
        case Ease::InCubic:
            return InCubic(t);
        case Ease::OutCubic:
            return 1.f - InCubic(1.f - t);
        case Ease::InOutCubic:
            return InOut(t, InCubic);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return 1.f - InExpo(1.f - t);
        case Ease::InOutExpo:
            return InOut(t, InExpo);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return 1.f - InCirc(1.f - t);
        case Ease::InOutCirc:
            return InOut(t, InCirc);
        case Ease::InBack:
            return InBack(t, overshoot);
        // 1 + (s + 1)(t − 1)³ + s(t − 1)²
        case Ease::OutBack:
            return 1.f - InBack(1.f - t, overshoot);
        case Ease::InOutBack:
            return InOutBack(t, overshoot);
        case Ease::InElastic:
            return Elastic(options, kDefaultElasticPeriod).In(t);
        case Ease::OutElastic:
            return Elastic(options, kDefaultElasticPeriod).Out(t);
        case Ease::InOutElastic:
            return InOutElastic(t, Elastic(options, kDefaultElasticPeriod * 1.5f));
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash:
            return Flash(ease, t, options);
    }
    return t;
}

bool IsFlash(Ease ease) {
    return ease == Ease::Flash || ease == Ease::InFlash || ease == Ease::OutFlash || ease == Ease::InOutFlash;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, const EaseOptions& options) {
    if (!(t > 0.f)) {  // also NaN
        return 0.f;
    }
    if (t >= 1.f && !IsFlash(ease)) {
        return 1.f;
    }
    return Curve(ease, std::min(t, 1.f), options);
}

}  // namespace platform
