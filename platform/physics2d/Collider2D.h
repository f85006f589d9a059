#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/physics2d/Aabb2D.h"
#include "platform/physics2d/Pose2D.h"
#include "platform/physics2d/Shape2D.h"
#include "platform/scene/Behaviour.h"

namespace platform {

class Physics2D;

// A 2D shape on a scene object, seen by the queries and trigger checks of Physics2D while it is enabled
// and its object is active. Its layer is its object's layer; its place follows the object's transform
// (offset scaled and turned with it) and is read afresh by every query and step.
class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    Vector2 offset;
    // A trigger reports overlaps to the receivers on both objects (see TriggerReceiver2D).
    bool isTrigger = false;

    int layer() const;
    // Taking part in queries and triggers: enabled and on an object active in the hierarchy.
    bool registered() const { return registrationId_ != 0; }
    // Changes each time the collider starts taking part; 0 while it does not.
    std::uint64_t registrationId() const { return registrationId_; }

    Shape2D worldShape() const { return ShapeAt(Pose2D::Of(transform())); }
    Aabb2D bounds() const { return worldShape().bounds(); }
    bool OverlapPoint(Vector2 point) const { return worldShape().Contains(point); }

    // The shape for a given pose of the object.
    virtual Shape2D ShapeAt(const Pose2D& pose) const = 0;

protected:
    Collider2D() = default;

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class Physics2D;

    // A fresh number each time the collider starts taking part, so that an overlap seen across a
    // disable and enable (or an object switched off and on) counts as a new one.
    std::uint64_t registrationId_ = 0;
    Physics2D* system_ = nullptr;
    std::size_t slot_ = 0;  // in the system's list, while registered
};

}  // namespace platform
