/*
 * Builds the world circle from a pose; absolute scales keep mirroring from flipping the radius's
 * sign.
 */
#include "platform/physics2d/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace platform {

Shape2D CircleCollider2D::ShapeAt(const Pose2D& pose) const {
    const float scale = std::max(std::fabs(pose.scale.x), std::fabs(pose.scale.y));
    return Shape2D::Circle(pose.TransformPoint(offset), radius * scale);
}

}  // namespace platform
