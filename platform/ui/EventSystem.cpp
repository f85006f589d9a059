/*
 * Keeps no threshold of its own: both accessors go straight to the current PointerInput.
 */
#include "platform/ui/EventSystem.h"

#include <cmath>

#include "platform/ui/PointerInput.h"

namespace platform {

std::int32_t EventSystem::pixelDragThreshold() const {
    // Rounds to nearest: 7.6 reads as 8.
    return static_cast<std::int32_t>(std::lround(PointerInput::Current().dragThreshold()));
}

void EventSystem::pixelDragThreshold(std::int32_t pixels) {
    PointerInput::Current().dragThreshold(static_cast<float>(pixels));
}

}  // namespace platform
