#pragma once

#include "platform/math/Vector2.h"

namespace platform {

class Transform;

// Where a transform sits in the plane: world position, z rotation and scale, worked out in one walk up
// the parents (a Transform derives each world value through its parents separately). Queries take the
// pose of every collider they look at, so this is their hot path.
struct Pose2D {
    Vector2 position;
    float degrees = 0.f;
    float cos = 1.f;
    float sin = 0.f;
    Vector2 scale{1.f, 1.f};

    static Pose2D Of(const Transform& transform);

    // A point of the transform's local space in world space (scale, then rotation, then position).
    Vector2 TransformPoint(Vector2 local) const {
        return Rotate({local.x * scale.x, local.y * scale.y}) + position;
    }
    // The transform's local x axis in world space, unit length.
    Vector2 right() const { return {cos, sin}; }
    Vector2 Rotate(Vector2 v) const {
        if (degrees == 0.f) {
            return v;
        }
        return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
    }
    Vector2 InverseRotate(Vector2 v) const {
        if (degrees == 0.f) {
            return v;
        }
        return {v.x * cos + v.y * sin, -v.x * sin + v.y * cos};
    }
};

}  // namespace platform
