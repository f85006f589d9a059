/*
 * Computes the punch weight as a sine that fades linearly.
 */
#include "platform/tween/PunchShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

float PunchShape::Weight(float u) const {
    if (u <= 0.f || u >= 1.f) {
        return 0.f;
    }
    const float swings = static_cast<float>(std::max(vibrato, 1));
    const float wave = std::sin(2.f * std::numbers::pi_v<float> * swings * u);
    const float back = std::clamp(elasticity, 0.f, 1.f);
    // With vibrato 1, elasticity 0.5 and u = 0.75, the sine is -1 and the weight 0.25 × -0.5 =
    // -0.125.
    return (1.f - u) * (wave < 0.f ? wave * back : wave);
}

}  // namespace platform
