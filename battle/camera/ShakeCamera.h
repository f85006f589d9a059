#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

// Jolts its camera for a fifth of a second of game time, when the survivor is hurt or lands a heavy hit.
// A call during a shake is ignored, so a shake is never lengthened; a linked camera shakes along.
class ShakeCamera : public platform::Behaviour {
public:
    static constexpr float kShakeSeconds = 0.2f;

    void CameraShaking();

    bool _isShaking = false;
    float shakePower = 0.1f;
    // The local position when the object was first enabled.
    platform::Vector3 initialPosition;
    platform::Ref<ShakeCamera> linkCam;

protected:
    void OnEnable() override;
    void Update() override;

private:
    platform::Routine ShakeCo();

    bool positionTaken_ = false;
};
