#pragma once

#include "platform/scene/Behaviour.h"

// An enemy's own sounds. Here only the set-up the unit calls at each spawn; the sounds fill in the rest.
class CtrEnermySound : public platform::Behaviour {
public:
    void SetData() {}
};
