#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/Behaviour.h"

// A stage icon of the world map.
class SelectStage : public platform::Behaviour {
public:
    // Selects the icon, as a tap on it.
    virtual void ClickActionStage() = 0;
};
