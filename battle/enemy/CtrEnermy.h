#pragma once

#include <cstdint>

#include "platform/scene/Behaviour.h"

// One zombie on the battle map, taken from the pool by the enemy manager. Here only what the manager
// writes and reads when it places one; the unit's data, movement, attacks and death fill in the rest.
class CtrEnermy : public platform::Behaviour {
public:
    // Takes the kind and the level of this spawn.
    void InitData(int32_t _id, int32_t _level) {
        id = _id;
        level = _level;
    }

    // The enemy kind (an `enermy` id); a template may carry one already.
    int32_t id = 0;
    int32_t level = 0;
    // The health floor the spawner sets.
    float minHealth = 0.f;
};
