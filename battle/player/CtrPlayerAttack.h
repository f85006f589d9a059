#pragma once

#include <cstdint>

#include "platform/scene/Behaviour.h"

// The survivor's shooting. Here only the arcade score the battle's ending reads; the weapon and its
// shots fill in the rest.
class CtrPlayerAttack : public platform::Behaviour {
public:
    // Points scored in an arcade battle.
    int32_t scoreArcade = 0;
};
