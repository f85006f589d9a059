#pragma once

#include <cmath>

namespace platform {

// Single-precision arithmetic as the game's formulas were tuned with it.
class Mathf {
public:
    // f to the power p, worked out in double precision and rounded once to single.
    static float Pow(float f, float p) {
        return static_cast<float>(std::pow(static_cast<double>(f), static_cast<double>(p)));
    }
    // The nearest whole number; a half goes to the even neighbour (2.5 → 2, 3.5 → 4).
    static float Round(float f) { return std::nearbyint(f); }
};

}  // namespace platform
