/*
 * Drives the title's car: it rolls in, shakes, turns its wheels and fades in its engine sound.
 * CarStart begins the timed part as coroutines, and CarStartCo tells the title when it is ready.
 * Update does the work of each frame: following the target, turning the wheels and hiding the body
 * once it has gone far enough. OnDisable ends the coroutines and the sound.
 */
#include "title_lobby/title/CarControl.h"

#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/SmoothDamp.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Wait.h"
#include "platform/time/SmoothedFrameTime.h"
#include "platform/time/Time.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"
#include "title_lobby/title/CtrTitle.h"

void CarControl::CarStart() {
    StartCoroutine(CarStartCo());
}

platform::Routine CarControl::CarStartCo() {
    // Runs as its own coroutine, so the shaking goes on beside the waits below.
    StartCoroutine(EngineMotion());
    if (platform::AudioSource* sound = carSound.get()) {
        // The engine runs from the start, heard only as it fades in.
        if (!sound->isPlaying()) {
            sound->Play();
        }
        // A missing setting reads as 0, so the sound fades in unless the stored value is exactly
        // 1.
        if (platform::Engine::Current().preferences().GetInt(kMusicMutedKey, 0) != 1) {
            platform::WidgetTween::Volume(*sound, 1.f, kEngineFadeSeconds).SetEase(platform::Ease::OutCubic);
        }
    }
    // The target is moved, not the car; while _isCarPosOn is set, Follow makes the car trail after
    // it.
    if (platform::GameObject* target = carPos.get()) {
        const platform::Vector3 place = target->transform().position();
        platform::TransformTween::Move(target->transform(), {kRollInX, place.y, place.z}, kRollInSeconds)
            .SetEase(platform::Ease::OutSine);
    }
    // Counted from the start of the roll, whether or not the move has finished.
    co_await platform::WaitForSeconds(kTitleReadySeconds);
    if (CtrTitle* title = CtrTitle::Instance()) {
        title->TitleReady();
    }
}

platform::Routine CarControl::EngineMotion() {
    // Tested once per pair of moves, so clearing isEngineMotionOn still lets the second move of
    // the pair run.
    while (isEngineMotionOn && gameObject().activeInHierarchy()) {
        for (const platform::Ease ease : {platform::Ease::InCubic, platform::Ease::OutCubic}) {
            if (platform::GameObject* body = carBody.get()) {
                platform::TransformTween::LocalMoveY(body->transform(), kShakeRise, kShakeSeconds)
                    .SetRelative()
                    .SetEase(ease);
            }
            co_await platform::WaitForSeconds(kShakePauseSeconds);
        }
    }
}

void CarControl::Update() {
    if (_isCarPosOn) {
        Follow();
    }
    // Scaled by the smoothed frame time, so the turning speed doesn't depend on the frame rate and
    // an uneven frame shows less.
    const float turn = -rotateSpeed * platform::SmoothedFrameTime::smoothDeltaTime();
    for (const platform::Ref<platform::GameObject>* wheel : {&frontWheel, &backWheel}) {
        if (platform::GameObject* live = wheel->get()) {
            live->transform().localEulerZ(live->transform().localEulerZ() + turn);
        }
    }
    // The activeSelf test keeps a body already hidden from being switched off again each frame.
    if (platform::GameObject* body = carBody.get();
        body != nullptr && body->activeSelf() && body->transform().position().x > kGoneBeyondX) {
        body->SetActive(false);
    }
}

void CarControl::Follow() {
    platform::GameObject* car = myCar.get();
    const platform::GameObject* target = carPos.get();
    const platform::GameObject* body = carBody.get();
    if (car == nullptr || target == nullptr || body == nullptr) {
        return;
    }
    // The height comes from the body and the other two axes from the target.
    const platform::Vector3 aim{target->transform().position().x, body->transform().position().y,
                                target->transform().position().z};
    // _velocity carries the damping's speed from one frame to the next, so it has to be a member
    // and not a local.
    car->transform().position(platform::SmoothDamp(car->transform().position(), aim, _velocity,
                                                   kFollowSmoothTime, platform::Time::deltaTime()));
}

void CarControl::StopSound() {
    if (platform::AudioSource* sound = carSound.get()) {
        // A volume fade still running would raise the volume again after it is set to 0.
        platform::Tween::Kill(*sound);
        sound->Stop();
        sound->volume(0.f);
    }
}

void CarControl::OnDisable() {
    // Also ends CarStartCo, so if the object is disabled during its wait, that run never calls
    // TitleReady.
    StopAllCoroutines();
    StopSound();
    if (platform::GameObject* body = carBody.get()) {
        platform::Tween::Kill(body->transform());
    }
}
