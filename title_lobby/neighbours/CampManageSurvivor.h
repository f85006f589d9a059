#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/Behaviour.h"

// The camp's survivor detail, as the tutorial's hand presses it.
class CampManageSurvivor : public platform::Behaviour {
public:
    // Opens the promotion sub-panel of the shown survivor.
    virtual void ClickUpgrade() = 0;
    // Goes back to the survivor detail.
    virtual void ClickBackSuvivor() = 0;
};
