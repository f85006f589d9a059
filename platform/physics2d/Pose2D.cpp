/*
 * Composes a transform's world pose by recursing to the root and applying each parent's pose on
 * the way back down.
 */
#include "platform/physics2d/Pose2D.h"

#include <cmath>
#include <numbers>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace platform {

Pose2D Pose2D::Of(const Transform& transform) {
    const Vector3 local = transform.localPosition();
    const Vector3 localScale = transform.localScale();
    Pose2D pose;
    if (const GameObject* parent = transform.gameObject().parent()) {
        const Pose2D up = Of(parent->transform());
        // With the parent at (10, 0), scale 2 and 90 degrees, local (1, 0) scales to (2, 0), turns
        // to (0, 2) and lands at (10, 2).
        pose.position = up.TransformPoint(local.xy());
        pose.degrees = up.degrees + transform.localEulerZ();
        pose.scale = {up.scale.x * localScale.x, up.scale.y * localScale.y};
    } else {
        pose.position = local.xy();
        pose.degrees = transform.localEulerZ();
        pose.scale = {localScale.x, localScale.y};
    }
    // At exactly 0 the default cos 1 and sin 0 already hold.
    if (pose.degrees != 0.f) {
        // The same single-precision steps as Transform, so both agree on world positions.
        const float radians = pose.degrees * std::numbers::pi_v<float> / 180.f;
        pose.cos = std::cos(radians);
        pose.sin = std::sin(radians);
    }
    return pose;
}

}  // namespace platform
