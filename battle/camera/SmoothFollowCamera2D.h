#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// Keeps the camera rig on its target with critically damped motion on game time, inside the bounds that
// are enabled; it never moves in depth. Where a minimum and a maximum cross, the minimum wins.
class SmoothFollowCamera2D : public platform::Behaviour {
public:
    // The goal for a target at this point, the camera's own z kept.
    platform::Vector3 Goal(platform::Vector3 target) const;

    platform::Ref<platform::GameObject> target;
    platform::Vector3 velocity;
    float smoothTime = 0.15f;
    bool verticalMaxEnabled = false;
    float verticalMax = 0.f;
    bool verticalMinEnabled = false;
    float verticalMin = 0.f;
    bool horizontalMaxEnabled = false;
    float horizontalMax = 0.f;
    bool horizontalMinEnabled = false;
    float horizontalMin = 0.f;

protected:
    // After the target's own move of the frame.
    void LateUpdate() override;
};
