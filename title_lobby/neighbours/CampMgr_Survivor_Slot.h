#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/Behaviour.h"

// A locked survivor slot of the camp's survivor tab.
class CampMgr_Survivor_Slot : public platform::Behaviour {
public:
    // The cap price of the slot.
    int32_t priceSlot = 0;

    // Adds a survivor slot and turns this one empty.
    virtual void AddSlot() = 0;
};
