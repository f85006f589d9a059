#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/Behaviour.h"

// A building's upgrade popup of the lobby map.
class Popup_Upgarade_Farm : public platform::Behaviour {
public:
    // Refreshes the popup.
    virtual void SetData() = 0;
};
