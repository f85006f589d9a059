/*
 * Derives world position, angle, scale and facing by recursing through the parents, with nothing
 * cached. A local point is scaled, rotated about z, half turned and then moved; the inverse undoes
 * these steps in the opposite order. The world setters convert the wanted value with the parent's
 * present state and store only a local one, so a later change of the parent moves the object
 * again.
 */
#include "platform/scene/Transform.h"

#include <cmath>
#include <numbers>

#include "platform/scene/GameObject.h"

namespace platform {

namespace {

// Counterclockwise for positive angles: (1, 0) turned by 90 degrees becomes (0, 1).
Vector3 RotateZ(Vector3 v, float degrees) {
    if (degrees == 0.f) {
        return v;
    }
    const float r = degrees * std::numbers::pi_v<float> / 180.f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// The half turn about y.
Vector3 TurnY(Vector3 v, bool turned) {
    return turned ? Vector3{-v.x, v.y, -v.z} : v;
}

// An axis with zero scale cannot be inverted; it yields 0 instead of an infinity or NaN.
Vector3 SafeDivide(Vector3 v, Vector3 scale) {
    auto div = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
    return {div(v.x, scale.x), div(v.y, scale.y), div(v.z, scale.z)};
}

}  // namespace

const Transform* Transform::parentTransform() const {
    const GameObject* parent = owner_->parent();
    return parent != nullptr ? &parent->transform() : nullptr;
}

void Transform::localEulerY(float degrees) {
    // The remainder folds the angle into -180 to 180: 270 becomes -90 and counts as 0, 200 becomes
    // -160 and counts as 180. Exactly 90 stays at 0.
    localHalfTurnY_ = std::fabs(std::remainder(degrees, 360.f)) > 90.f;
}

bool Transform::halfTurnedY() const {
    const Transform* parent = parentTransform();
    const bool above = parent != nullptr && parent->halfTurnedY();
    // Inequality acts as exclusive or, so a turned object under a turned parent faces forward
    // again.
    return above != localHalfTurnY_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // For an unrotated, half-turned object at x 10 with scale 2, local x 3 is scaled to 6, turned
    // to -6 and lands at world x 4.
    const Vector3 scaled = Vector3::Scale(local, lossyScale());
    return TurnY(RotateZ(scaled, eulerZ()), halfTurnedY()) + position();
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 unrotated = RotateZ(TurnY(world - position(), halfTurnedY()), -eulerZ());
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

// Turn(y) after Rz(a) then Turn(y) again equals Rz(-a): a half turn of this object reverses the sense of
// the z angle it inherits.
float Transform::eulerZ() const {
    const Transform* parent = parentTransform();
    if (parent == nullptr) {
        return localEulerZ_;
    }
    // A parent at 30 and a half-turned object with local angle 10 give -30 + 10 = -20.
    const float inherited = localHalfTurnY_ ? -parent->eulerZ() : parent->eulerZ();
    return inherited + localEulerZ_;
}

void Transform::eulerZ(float worldDegrees) {
    const Transform* parent = parentTransform();
    if (parent == nullptr) {
        localEulerZ_ = worldDegrees;
        return;
    }
    const float inherited = localHalfTurnY_ ? -parent->eulerZ() : parent->eulerZ();
    // Solves the getter's sum for the local angle: a world angle of 50 under a parent at 30 stores
    // 20, or 80 when this object is half turned.
    localEulerZ_ = worldDegrees - inherited;
}

Vector3 Transform::lossyScale() const {
    const Transform* parent = parentTransform();
    return parent != nullptr ? Vector3::Scale(parent->lossyScale(), localScale_) : localScale_;
}

}  // namespace platform
