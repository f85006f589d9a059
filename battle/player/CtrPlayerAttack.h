#pragma once

#include <cstdint>

#include "platform/scene/Behaviour.h"

// The survivor's shooting. Here only the arcade score the battle's ending reads; the weapon and its
// shots fill in the rest.
class CtrPlayerAttack : public platform::Behaviour {
public:
    // Points scored in an arcade battle.
    int32_t scoreArcade = 0;
    // The arcade kill count last handed to the HUD.
    int32_t countKillShown = 0;

    // Arcade: the HUD's kill count.
    void SetKillCount(int32_t _kill) { countKillShown = _kill; }
};
