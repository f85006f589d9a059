#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Behaviour.h"

namespace platform {

// An on-screen joystick: the handle's deflection as a horizontal and a vertical axis, each -1…1, 0 at
// rest. A drag moves it through SetInput; a test script for this object's name (InputSystem::
// HoldJoystick) overrides that in the frames it covers.
class Joystick : public Behaviour {
public:
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    Vector2 Direction() const;

    // The handle dragged to this deflection, kept inside the unit circle; zero lets go.
    void SetInput(Vector2 deflection);

private:
    Vector2 input_;
};

}  // namespace platform
