#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

// The lobby map's weather and wildlife: rain on some visits, and now and then a crow or a flock of birds.
class CtrLobbyEnv : public platform::Behaviour {
public:
    static constexpr float kRainChance = 0.3f;
    static constexpr float kMinPause = 3.f;
    static constexpr float kMaxPause = 8.f;
    static constexpr float kShowSeconds = 5.f;

    platform::Ref<platform::GameObject> objRain;
    platform::Ref<platform::GameObject> objCrow;
    platform::Ref<platform::GameObject> objBirds;
    // The crow is the one shown.
    bool _bCrow = false;

protected:
    void Start() override;

private:
    platform::Routine Birds();
};
