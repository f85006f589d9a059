#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Routine.h"

// A combo banner: it goes back to the pool fDuration seconds after it was started.
class CtrTextEffectUI : public platform::Behaviour {
public:
    void StartEffect();

    float fDuration = 1.f;

private:
    platform::Routine ProcessEffect();
};
