#pragma once

#include <optional>

#include "platform/math/Vector2.h"
#include "platform/physics2d/Aabb2D.h"

namespace platform {

// Where a ray first meets a shape.
struct RayContact {
    float distance = 0.f;
    Vector2 normal;
};

// A collider's shape in world space: a circle, or a box that may be turned about z.
struct Shape2D {
    enum class Kind { Circle, Box };

    Kind kind = Kind::Circle;
    Vector2 center;
    float radius = 0.f;       // circles
    Vector2 halfExtents;      // boxes, along their own axes
    Vector2 axisX{1.f, 0.f};  // boxes: their local x axis, unit length

    static Shape2D Circle(Vector2 center, float radius);
    static Shape2D Box(Vector2 center, Vector2 halfExtents, Vector2 axisX = {1.f, 0.f});

    Vector2 axisY() const { return {-axisX.y, axisX.x}; }
    Aabb2D bounds() const;
    bool Contains(Vector2 point) const;
    // The first contact along a ray with a unit direction, within maxDistance. A ray that starts inside
    // the shape meets it at distance 0, facing back along the ray.
    std::optional<RayContact> Raycast(Vector2 origin, Vector2 unitDirection, float maxDistance) const;
    // True when the two shapes overlap or touch.
    static bool Overlap(const Shape2D& a, const Shape2D& b);

private:
    Vector2 ToLocal(Vector2 world) const;
};

}  // namespace platform
