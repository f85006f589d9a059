#include "platform/scene/Transform.h"

#include <cmath>
#include <numbers>

#include "platform/scene/GameObject.h"

namespace platform {

namespace {

Vector3 RotateZ(Vector3 v, float degrees) {
    if (degrees == 0.f) {
        return v;
    }
    const float r = degrees * std::numbers::pi_v<float> / 180.f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

Vector3 SafeDivide(Vector3 v, Vector3 scale) {
    auto div = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
    return {div(v.x, scale.x), div(v.y, scale.y), div(v.z, scale.z)};
}

}  // namespace

const Transform* Transform::parentTransform() const {
    const GameObject* parent = owner_->parent();
    return parent != nullptr ? &parent->transform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 scaled = Vector3::Scale(local, lossyScale());
    return RotateZ(scaled, eulerZ()) + position();
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 unrotated = RotateZ(world - position(), -eulerZ());
    return SafeDivide(unrotated, lossyScale());
}

Vector3 Transform::position() const {
    const Transform* parent = parentTransform();
    return parent != nullptr ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::position(Vector3 world) {
    const Transform* parent = parentTransform();
    localPosition_ = parent != nullptr ? parent->InverseTransformPoint(world) : world;
}

float Transform::eulerZ() const {
    const Transform* parent = parentTransform();
    return parent != nullptr ? parent->eulerZ() + localEulerZ_ : localEulerZ_;
}

void Transform::eulerZ(float worldDegrees) {
    const Transform* parent = parentTransform();
    localEulerZ_ = parent != nullptr ? worldDegrees - parent->eulerZ() : worldDegrees;
}

Vector3 Transform::lossyScale() const {
    const Transform* parent = parentTransform();
    return parent != nullptr ? Vector3::Scale(parent->lossyScale(), localScale_) : localScale_;
}

}  // namespace platform
