#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"

// Scene content of the raid: enemies standing at set places for the squad to shoot at. The raid's own code
// places none.
class RaidTargets : public platform::Behaviour {
public:
    // The pool key of the enemy, its id in the enemy table and its level.
    std::string enemy;
    int32_t enemyId = 0;
    int32_t level = 1;
    std::vector<platform::Vector3> places;

protected:
    void Start() override;
};
