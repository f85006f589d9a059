#pragma once

#include "platform/scene/Transform.h"

// Where a battle effect stands: the battle's depth rule puts an object's world z at its world y, and an
// effect facing left is turned half about the vertical axis.
class EffectPlacement {
public:
    static void DepthByHeight(platform::Transform& transform) {
        platform::Vector3 position = transform.position();
        position.z = position.y;
        transform.position(position);
    }
    // Local rotation (0, 0, 0) facing right, (0, 180, 0) facing left.
    static void FaceByTurn(platform::Transform& transform, bool right) {
        transform.localEulerZ(0.f);
        transform.localEulerY(right ? 0.f : 180.f);
    }
};
