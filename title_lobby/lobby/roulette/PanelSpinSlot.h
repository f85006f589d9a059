#pragma once

#include <cstdint>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

class PanelSpin;

// One prize picture of a roulette, which the wheel's clip moves from one wheel position to another.
class PanelSpinSlot : public platform::Behaviour {
public:
    platform::Ref<PanelSpin> _PanelSpin;

    // Puts the picture onto wheel position `value` (its place and turn); nothing for a position the
    // wheel does not have.
    void ImageTextChange(int32_t value);
};
