#pragma once

#include <cstdint>

#include "platform/scene/Behaviour.h"

namespace platform {

// The scene's handle on the input: what scenes set about how touches become UI events. Every event
// system speaks for the engine's one pointer input, so its settings are the pointer input's.
class EventSystem : public Behaviour {
public:
    // How many pixels a touch moves before it drags.
    std::int32_t pixelDragThreshold() const;
    void pixelDragThreshold(std::int32_t pixels);
};

}  // namespace platform
