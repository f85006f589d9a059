#pragma once

#include "platform/physics2d/Collider2D.h"

namespace platform {

// A circle around the object's position plus the offset; the radius grows with the larger of the
// object's x and y scales.
class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;

    Shape2D ShapeAt(const Pose2D& pose) const override;
};

}  // namespace platform
