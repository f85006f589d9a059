#pragma once

#include <string_view>

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace platform {
class AudioSource;
}

// The title car: it rolls in to its place while its engine (started at volume 0) fades in, calls the title's
// logo up a second after it starts, shakes its body while the engine runs, follows its target with damped
// motion and turns its wheels. The engine stays silent while the player has muted music ("SettingBGM" is 1).
class CarControl : public platform::Behaviour {
public:
    static constexpr std::string_view kMusicMutedKey = "SettingBGM";
    static constexpr float kRollInX = -2.53f;
    static constexpr float kRollInSeconds = 3.f;
    static constexpr float kEngineFadeSeconds = 3.f;
    static constexpr float kTitleReadySeconds = 1.f;
    static constexpr float kShakeRise = 0.005f;
    static constexpr float kShakeSeconds = 0.1f;
    static constexpr float kShakePauseSeconds = 0.15f;
    static constexpr float kFollowSmoothTime = 1.f;
    static constexpr float kGoneBeyondX = 15.35f;

    platform::Ref<platform::GameObject> frontWheel;
    platform::Ref<platform::GameObject> backWheel;
    platform::Ref<platform::GameObject> myCar;
    platform::Ref<platform::GameObject> carPos;
    platform::Ref<platform::GameObject> carBody;
    platform::Ref<platform::AudioSource> carSound;
    // Degrees per second.
    float rotateSpeed = 0.f;
    bool isEngineMotionOn = true;
    platform::Vector3 _velocity;
    bool _isCarPosOn = true;

    // Launches CarStartCo.
    void CarStart();
    platform::Routine CarStartCo();
    // Silences the engine for good: its fade stops and its volume drops to 0.
    void StopSound();

protected:
    void Update() override;
    void OnDisable() override;

private:
    platform::Routine EngineMotion();
    void Follow();
};
