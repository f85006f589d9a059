#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/Behaviour.h"

// The survivor detail's level-up block, as the tutorial's hand presses it.
class CtrPlayerDetail_LevelUp : public platform::Behaviour {
public:
    // Levels the shown survivor up for its experience price within the level cap.
    virtual void ClickPlayerLevelUp() = 0;
};
