#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/Behaviour.h"

// The camp's promotion sub-panel, as the tutorial's hand presses it.
class CampMgr_SurvivorUpgrade : public platform::Behaviour {
public:
    // Promotes the survivor: pays and removes the recipe items.
    virtual void ClickUpgrade() = 0;
};
