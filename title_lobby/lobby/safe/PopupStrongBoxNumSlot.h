#pragma once

#include <cstdint>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

class PopupStrongBox;

// One digit on a safe's wheel.
class PopupStrongBoxNumSlot : public platform::Behaviour {
public:
    platform::Ref<PopupStrongBox> _PopupStrongBox;
    platform::Ref<platform::Image> imageNum;
    int32_t numValue = 0;

    // The digit in its wheel's resting colour, or its selected one.
    void ResetColor();
    void AciveColor();
};
