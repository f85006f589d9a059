/*
 * Forwards key and multi-touch calls to the InputSystem of whichever engine is current at the time
 * of the call, so nothing is cached here and the answers follow that system's frame count.
 */
#include "platform/input/Input.h"

#include "platform/Engine.h"
#include "platform/input/InputSystem.h"

namespace platform {

namespace {

const InputSystem& Keys() {
    return Engine::Current().System<InputSystem>();
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    return Keys().GetKey(key);
}

bool Input::GetKeyDown(KeyCode key) {
    return Keys().GetKeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    return Keys().GetKeyUp(key);
}

bool Input::multiTouchEnabled() {
    return Keys().multiTouchEnabled();
}

void Input::multiTouchEnabled(bool value) {
    Engine::Current().System<InputSystem>().multiTouchEnabled(value);
}

}  // namespace platform
