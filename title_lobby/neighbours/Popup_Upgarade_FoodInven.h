#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/Behaviour.h"

// A building's upgrade popup of the lobby map.
class Popup_Upgarade_FoodInven : public platform::Behaviour {
public:
    // Refreshes the popup.
    virtual void SetData() = 0;
    // Pays and starts the building's timer, or finishes it for bullets.
    virtual void ClickUpgrade() = 0;
};
