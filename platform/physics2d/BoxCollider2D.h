#pragma once

#include "platform/physics2d/Collider2D.h"

namespace platform {

// A rectangle of the given size centred on the object's position plus the offset, scaled with the
// object and turned with its z rotation.
class BoxCollider2D final : public Collider2D {
public:
    Vector2 size{1.f, 1.f};

    Shape2D ShapeAt(const Pose2D& pose) const override;
};

}  // namespace platform
