/*
 * Eases the rig towards its target late in the frame: Goal clamps the target's position axis by
 * axis, and LateUpdate moves one damped step there.
 */
#include "battle/camera/SmoothFollowCamera2D.h"

#include "platform/math/SmoothDamp.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace {

float Bounded(float value, bool minEnabled, float min, bool maxEnabled, float max) {
    if (minEnabled && value < min) {
        return min;
    }
    if (maxEnabled && value > max) {
        return max;
    }
    return value;
}

}  // namespace

platform::Vector3 SmoothFollowCamera2D::Goal(platform::Vector3 at) const {
    return {Bounded(at.x, horizontalMinEnabled, horizontalMin, horizontalMaxEnabled, horizontalMax),
            Bounded(at.y, verticalMinEnabled, verticalMin, verticalMaxEnabled, verticalMax),
            transform().position().z};
}

void SmoothFollowCamera2D::LateUpdate() {
    const platform::GameObject* followed = target.get();
    // Without a target the rig stays put and its velocity is kept.
    if (followed == nullptr) {
        return;
    }
    const platform::Vector3 goal = Goal(followed->transform().position());
    // The velocity member carries the speed from one frame to the next; a local would restart the
    // ease each time.
    transform().position(platform::SmoothDamp(transform().position(), goal, velocity, smoothTime,
                                              platform::Time::deltaTime()));
}
