#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/Behaviour.h"

// The camp panel's top bar, as the tutorial's hand presses it.
class CtrCampTopbar : public platform::Behaviour {
public:
    // Closes the camp panel back to the lobby.
    virtual void ClickBackHome() = 0;
};
