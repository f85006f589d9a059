#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {

// Single-precision arithmetic as the game's formulas were tuned with it.
class Mathf {
public:
    // Equal within a relative tolerance of 1e-6 (or a few of the smallest floats near zero).
    static bool Approximately(float a, float b) {
        constexpr float kTiny = 8.f * 1.401298464e-45f;
        return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), kTiny);
    }
    // f to the power p, worked out in double precision and rounded once to single.
    static float Pow(float f, float p) {
        return static_cast<float>(std::pow(static_cast<double>(f), static_cast<double>(p)));
    }
    // The nearest whole number; a half goes to the even neighbour (2.5 → 2, 3.5 → 4).
    static float Round(float f) { return std::nearbyint(f); }
    // The smallest whole number not below f. NaN, infinities and values beyond the 32-bit range give the
    // lowest 32-bit integer, as the engine's conversion does.
    static std::int32_t CeilToInt(float f) {
        const double ceiling = std::ceil(static_cast<double>(f));
        if (!(ceiling >= std::numeric_limits<std::int32_t>::min() &&
              ceiling <= std::numeric_limits<std::int32_t>::max())) {
            return std::numeric_limits<std::int32_t>::min();
        }
        return static_cast<std::int32_t>(ceiling);
    }
};

}  // namespace platform
