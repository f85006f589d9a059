/*
 * Shakes the camera by a flag: CameraShaking starts a timed coroutine that holds it up, and Update
 * offsets the camera while it stands.
 */
#include "battle/camera/ShakeCamera.h"

#include "platform/Engine.h"
#include "platform/random/RandomSource.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Wait.h"

void ShakeCamera::OnEnable() {
    // Taken once, since a re-enable after a shake would record the jolted place as the rest.
    if (!positionTaken_) {
        initialPosition = transform().localPosition();
        positionTaken_ = true;
    }
}

void ShakeCamera::CameraShaking() {
    if (_isShaking) {
        return;
    }
    if (ShakeCamera* linked = linkCam.get(); linked != nullptr && linked != this) {
        linked->CameraShaking();
    }
    StartCoroutine(ShakeCo());
}

platform::Routine ShakeCamera::ShakeCo() {
    _isShaking = true;
    co_await platform::WaitForSeconds(kShakeSeconds);
    _isShaking = false;
}

void ShakeCamera::Update() {
    // Outside a shake the camera keeps its last jolted place until the next one starts.
    if (_isShaking) {
        // Each jolt starts from the fixed position, so offsets do not add up.
        transform().localPosition(initialPosition +
                                  platform::Engine::Current().random().InsideUnitSphere() * shakePower);
    }
}
