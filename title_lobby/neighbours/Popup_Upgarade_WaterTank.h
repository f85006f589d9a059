#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/Behaviour.h"

// A building's upgrade popup of the lobby map. The camp builds it; the lobby's survival panel places it
// from the template under kTemplate.
class Popup_Upgarade_WaterTank : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplate = "Camp/Popup_Upgarade_WaterTank";

    // Refreshes the popup.
    virtual void SetData() = 0;
    // Pays and starts the building's timer, or finishes it for bullets.
    virtual void ClickUpgrade() = 0;
};
