/*
 * Answers ray, point and overlap questions for circles and turned boxes. Raycast, Contains and
 * Overlap pick the routine by kind; box work is mostly done in the box's own axes, where its sides
 * are straight limits on x and y. Distances carry over between the two frames unchanged because
 * the axes have unit length, so contacts need only a world-space normal. Touching edges count as
 * overlap throughout.
 */
#include "platform/physics2d/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace platform {

namespace {

constexpr float kParallel = 1e-8f;

// Solves t*t + 2bt + c = 0 for the ray parameter, which holds only for a unit dir. From (-5, 0)
// along (1, 0) to a unit circle at the origin: c = 24, b = -5, discriminant 1, so t = 4 and the
// normal is (-1, 0).
std::optional<RayContact> RayCircle(const Shape2D& circle, Vector2 origin, Vector2 dir, float maxDistance) {
    const Vector2 m = origin - circle.center;
    const float c = m.sqrMagnitude() - circle.radius * circle.radius;
    if (c <= 0.f) {
        return RayContact{0.f, -dir};
    }
    const float b = Vector2::Dot(m, dir);
    if (b > 0.f) {
        return std::nullopt;  // outside and heading away
    }
    const float discriminant = b * b - c;
    if (discriminant < 0.f) {
        return std::nullopt;
    }
    // The smaller root is the near side; the larger one is where the ray leaves.
    const float t = -b - std::sqrt(discriminant);
    if (t > maxDistance) {
        return std::nullopt;
    }
    const Vector2 point = origin + dir * t;
    return RayContact{t, (point - circle.center).normalized()};
}

// One slab of the box test: narrows [enter, leave] and notes the axis the ray enters through.
bool ClipSlab(float origin, float dir, float half, float& enter, float& leave, int axis, int& enterAxis,
              float& enterSign) {
    // A ray parallel to the faces never crosses them, so it passes only if it already runs between
    // them. This also keeps the divisions below away from zero.
    if (std::fabs(dir) < kParallel) {
        return std::fabs(origin) <= half;
    }
    float t1 = (-half - origin) / dir;
    float t2 = (half - origin) / dir;
    float sign = -1.f;  // entering through the low face
    // With origin 5, dir -1 and half 1, t1 = 6 and t2 = 4: the ray enters at 4 through the high
    // face, so the sign flips.
    if (t1 > t2) {
        std::swap(t1, t2);
        sign = 1.f;
    }
    // On a tie, as at an exact corner, the axis clipped first keeps the normal.
    if (t1 > enter) {
        enter = t1;
        enterAxis = axis;
        enterSign = sign;
    }
    leave = std::min(leave, t2);
    return enter <= leave;
}

std::optional<RayContact> RayBox(const Shape2D& box, Vector2 localOrigin, Vector2 localDir, Vector2 worldDir,
                                 float maxDistance) {
    const Vector2 h = box.halfExtents;
    if (std::fabs(localOrigin.x) <= h.x && std::fabs(localOrigin.y) <= h.y) {
        return RayContact{0.f, -worldDir};
    }
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = 0;
    float enterSign = -1.f;
    if (!ClipSlab(localOrigin.x, localDir.x, h.x, enter, leave, 0, enterAxis, enterSign) ||
        !ClipSlab(localOrigin.y, localDir.y, h.y, enter, leave, 1, enterAxis, enterSign)) {
        return std::nullopt;
    }
    // The origin is outside here, so a negative entry means the box lies behind the ray.
    if (enter < 0.f || enter > maxDistance) {
        return std::nullopt;
    }
    const Vector2 normal = enterAxis == 0 ? box.axisX * enterSign : box.axisY() * enterSign;
    return RayContact{enter, normal};
}

// Half the length of the box's shadow on a unit axis. A box with half extents (1, 1) turned 45
// degrees casts about 1.414 on world x.
float ProjectedRadius(const Shape2D& box, Vector2 axis) {
    return box.halfExtents.x * std::fabs(Vector2::Dot(box.axisX, axis)) +
           box.halfExtents.y * std::fabs(Vector2::Dot(box.axisY(), axis));
}

// Separating axis test: two rectangles are apart exactly when their shadows are apart on one of
// their four side directions.
bool BoxesOverlap(const Shape2D& a, const Shape2D& b) {
    const Vector2 between = b.center - a.center;
    for (const Vector2 axis : {a.axisX, a.axisY(), b.axisX, b.axisY()}) {
        if (std::fabs(Vector2::Dot(between, axis)) > ProjectedRadius(a, axis) + ProjectedRadius(b, axis)) {
            return false;
        }
    }
    return true;
}

bool CircleBoxOverlap(const Shape2D& circle, const Shape2D& box) {
    const Vector2 d = circle.center - box.center;
    const Vector2 local{Vector2::Dot(d, box.axisX), Vector2::Dot(d, box.axisY())};
    // The clamped point is the box's nearest point to the circle's center. A center inside the box
    // clamps to itself, giving distance 0 and an overlap.
    const Vector2 closest{std::clamp(local.x, -box.halfExtents.x, box.halfExtents.x),
                          std::clamp(local.y, -box.halfExtents.y, box.halfExtents.y)};
    return (local - closest).sqrMagnitude() <= circle.radius * circle.radius;
}

}  // namespace

Shape2D Shape2D::Circle(Vector2 center, float radius) {
    Shape2D shape;
    shape.kind = Kind::Circle;
    shape.center = center;
    shape.radius = std::fabs(radius);
    return shape;
}

Shape2D Shape2D::Box(Vector2 center, Vector2 halfExtents, Vector2 axisX) {
    Shape2D shape;
    shape.kind = Kind::Box;
    shape.center = center;
    // Non-negative extents keep the limits in CircleBoxOverlap in order, as std::clamp requires.
    shape.halfExtents = {std::fabs(halfExtents.x), std::fabs(halfExtents.y)};
    shape.axisX = axisX;
    return shape;
}

// Only rotates: callers subtract the center from points first, while directions go in as they are.
Vector2 Shape2D::ToLocal(Vector2 world) const {
    return {Vector2::Dot(world, axisX), Vector2::Dot(world, axisY())};
}

Aabb2D Shape2D::bounds() const {
    if (kind == Kind::Circle) {
        return Aabb2D::FromCenter(center, {radius, radius});
    }
    const Vector2 y = axisY();
    const Vector2 half{halfExtents.x * std::fabs(axisX.x) + halfExtents.y * std::fabs(y.x),
                       halfExtents.x * std::fabs(axisX.y) + halfExtents.y * std::fabs(y.y)};
    return Aabb2D::FromCenter(center, half);
}

bool Shape2D::Contains(Vector2 point) const {
    if (kind == Kind::Circle) {
        return (point - center).sqrMagnitude() <= radius * radius;
    }
    const Vector2 local = ToLocal(point - center);
    return std::fabs(local.x) <= halfExtents.x && std::fabs(local.y) <= halfExtents.y;
}

std::optional<RayContact> Shape2D::Raycast(Vector2 origin, Vector2 unitDirection, float maxDistance) const {
    if (kind == Kind::Circle) {
        return RayCircle(*this, origin, unitDirection, maxDistance);
    }
    return RayBox(*this, ToLocal(origin - center), ToLocal(unitDirection), unitDirection, maxDistance);
}

bool Shape2D::Overlap(const Shape2D& a, const Shape2D& b) {
    if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
        const float reach = a.radius + b.radius;
        return (a.center - b.center).sqrMagnitude() <= reach * reach;
    }
    if (a.kind == Kind::Box && b.kind == Kind::Box) {
        return BoxesOverlap(a, b);
    }
    // Exactly one shape is a circle here, and it must go first.
    return a.kind == Kind::Circle ? CircleBoxOverlap(a, b) : CircleBoxOverlap(b, a);
}

}  // namespace platform
