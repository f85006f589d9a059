#pragma once

#include "platform/math/Vector2.h"

namespace platform {

// An axis-aligned rectangle in screen pixels (origin at the bottom left, y up).
struct ScreenRect {
    Vector2 min;
    Vector2 max;

    constexpr Vector2 size() const { return max - min; }
    constexpr Vector2 center() const { return (min + max) / 2.f; }
    // Edges count as inside; a rectangle without area (a box scaled to 0) contains nothing.
    constexpr bool Contains(Vector2 p) const {
        return max.x > min.x && max.y > min.y && p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    constexpr bool operator==(const ScreenRect&) const = default;
};

}  // namespace platform
