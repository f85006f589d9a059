/*
 * Lists the area with the navigation system while it is enabled and computes its world rectangle
 * afresh on every call, so moved or rescaled objects need no update.
 */
#include "platform/navigation/WalkableArea2D.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/navigation/Navigation2D.h"
#include "platform/physics2d/Pose2D.h"

namespace platform {

WalkableArea2D::~WalkableArea2D() {
    if (system_ != nullptr) {
        system_->Remove(*this);
    }
}

Aabb2D WalkableArea2D::rect() const {
    const Pose2D pose = Pose2D::Of(transform());
    // A mirrored object has a negative scale, which would swap min and max: size 10 at scale -2
    // must give half 10.
    const Vector2 half{std::fabs(size.x * pose.scale.x) * 0.5f, std::fabs(size.y * pose.scale.y) * 0.5f};
    return Aabb2D::FromCenter(pose.TransformPoint(offset), half);
}

void WalkableArea2D::OnEnable() {
    Engine::Current().System<Navigation2D>().Add(*this);
}

void WalkableArea2D::OnDisable() {
    if (system_ != nullptr) {
        system_->Remove(*this);
    }
}

}  // namespace platform
