#pragma once

#include <algorithm>

#include "platform/math/Vector2.h"

namespace platform {

// An axis-aligned rectangle in world units, edges included.
struct Aabb2D {
    Vector2 min;
    Vector2 max;

    static constexpr Aabb2D FromCenter(Vector2 center, Vector2 halfExtents) {
        return {center - halfExtents, center + halfExtents};
    }

    constexpr Vector2 center() const { return (min + max) * 0.5f; }
    constexpr Vector2 size() const { return max - min; }

    constexpr bool Contains(Vector2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    constexpr bool Overlaps(const Aabb2D& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    // The point of the rectangle nearest to p (p itself when inside).
    constexpr Vector2 ClosestPoint(Vector2 p) const {
        return {std::clamp(p.x, min.x, max.x), std::clamp(p.y, min.y, max.y)};
    }
    float SqrDistance(Vector2 p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }
};

}  // namespace platform
