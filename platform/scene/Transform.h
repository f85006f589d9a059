#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

class GameObject;

// Where an object is: local position, z rotation in degrees and scale relative to its parent, and the
// rectangle fields (anchored position, size, pivot) that UI objects use. World values are derived
// through the parents on each read.
//
// Besides the z rotation a transform can take a half turn about the vertical (y) axis, the one other
// rotation a 2D battle uses to face left: its y angle is 0 or 180. A half turn mirrors the world x of
// everything below it and negates its z, and composes through the parents (two half turns cancel). It
// is applied after the z rotation, so under a turned parent a child's z angle counts the other way.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vector3 localPosition() const { return localPosition_; }
    void localPosition(Vector3 value) { localPosition_ = value; }
    Vector3 localScale() const { return localScale_; }
    void localScale(Vector3 value) { localScale_ = value; }
    // Rotation about the z axis, degrees, relative to the parent.
    float localEulerZ() const { return localEulerZ_; }
    void localEulerZ(float degrees) { localEulerZ_ = degrees; }
    // The half turn about y: 0 or 180. Any other angle is taken to the nearer of the two.
    float localEulerY() const { return localHalfTurnY_ ? 180.f : 0.f; }
    void localEulerY(float degrees);
    // The world y angle, 0 or 180: whether an odd number of half turns lies on the way up.
    float eulerY() const { return halfTurnedY() ? 180.f : 0.f; }

    Vector3 position() const;
    void position(Vector3 world);
    float eulerZ() const;
    void eulerZ(float worldDegrees);
    Vector3 lossyScale() const;

    void Translate(Vector3 delta) { position(position() + delta); }

    // Maps a point between this object's local space and world space.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void anchoredPosition(Vector2 value) { anchoredPosition_ = value; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void sizeDelta(Vector2 value) { sizeDelta_ = value; }
    Vector2 pivot() const { return pivot_; }
    void pivot(Vector2 value) { pivot_ = value; }

private:
    const Transform* parentTransform() const;
    bool halfTurnedY() const;

    GameObject* owner_;
    Vector3 localPosition_{};
    Vector3 localScale_ = Vector3::one();
    float localEulerZ_ = 0.f;
    bool localHalfTurnY_ = false;
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100.f, 100.f};
    Vector2 pivot_{0.5f, 0.5f};
};

}  // namespace platform
