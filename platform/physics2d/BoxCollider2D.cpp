/*
 * Builds the world box from a pose, passing the rotation on as the x axis.
 */
#include "platform/physics2d/BoxCollider2D.h"

namespace platform {

Shape2D BoxCollider2D::ShapeAt(const Pose2D& pose) const {
    const Vector2 half{size.x * pose.scale.x * 0.5f, size.y * pose.scale.y * 0.5f};
    return Shape2D::Box(pose.TransformPoint(offset), half, pose.right());
}

}  // namespace platform
