/*
 * Maps points between world and viewport and jolts the view during a shake. Both mappings start
 * from viewPosition, so they include the current shake offset and stay inverse to each other.
 * Shake only records an end time and a strength; LateUpdate picks the offset.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/physics2d/Pose2D.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {

// Lower bound for the view's size and aspect, which keeps the viewport division away from zero.
constexpr float kSmallest = 1e-6f;

}  // namespace

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* camera : Object::FindObjectsByType<Camera>()) {
        if (!camera->isActiveAndEnabled()) {
            continue;
        }
        if (camera->gameObject().CompareTag("MainCamera")) {
            return camera;
        }
        if (first == nullptr) {
            first = camera;
        }
    }
    return first;
}

Vector3 Camera::viewPosition() const {
    return transform().position() + Vector3(shakeOffset_);
}

Vector2 Camera::halfExtents() const {
    const float halfHeight = std::max(orthographicSize, kSmallest);
    return {halfHeight * std::max(aspect, kSmallest), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 eye = viewPosition();
    // The eye is subtracted before the rotation is undone, as the view turns about its own centre.
    const Vector2 local = Pose2D::Of(transform()).InverseRotate(world.xy() - eye.xy());
    const Vector2 half = halfExtents();
    // With orthographicSize 5 and no rotation, a point 5 units above the eye gives 5 / 10 + 0.5 =
    // 1, the top edge.
    return {local.x / (2.f * half.x) + 0.5f, local.y / (2.f * half.y) + 0.5f, world.z - eye.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 eye = viewPosition();
    const Vector2 half = halfExtents();
    const Vector2 local{(viewport.x - 0.5f) * 2.f * half.x, (viewport.y - 0.5f) * 2.f * half.y};
    const Vector2 world = eye.xy() + Pose2D::Of(transform()).Rotate(local);
    return {world.x, world.y, eye.z + viewport.z};
}

void Camera::Shake(float duration, float strength) {
    const Engine& engine = Engine::Current();
    // A negative duration counts as 0, which never shakes because isShaking compares strictly.
    const auto durationNs =
        static_cast<std::int64_t>(std::llround(static_cast<double>(std::max(duration, 0.f)) * 1e9));
    shakeEndNs_ = engine.time().scaledNs + durationNs;
    shakeStrength_ = strength;
}

bool Camera::isShaking() const {
    return Engine::Current().time().scaledNs < shakeEndNs_;
}

void Camera::LateUpdate() {
    // Redrawn on each call while shaking; otherwise the offset returns to zero and no random draw
    // is used up.
    shakeOffset_ =
        isShaking() ? Engine::Current().random().InsideUnitCircle() * shakeStrength_ : Vector2::zero();
}

}  // namespace platform
