/*
 * Keeps the dragged deflection apart from the scripted one, so the last drag shows again once a
 * script's frames are over.
 */
#include "platform/input/Joystick.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/GameObject.h"

namespace platform {

Vector2 Joystick::Direction() const {
    if (auto scripted = Engine::Current().System<InputSystem>().JoystickAxes(gameObject().name())) {
        return *scripted;
    }
    return input_;
}

void Joystick::SetInput(Vector2 deflection) {
    if (!std::isfinite(deflection.x) || !std::isfinite(deflection.y)) {
        input_ = Vector2::zero();
        return;
    }
    const float length = deflection.magnitude();
    // Shorter deflections keep their strength; longer ones keep just their direction, so (3, 4)
    // becomes (0.6, 0.8).
    input_ = length > 1.f ? deflection / length : deflection;
}

}  // namespace platform
