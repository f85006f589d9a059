#pragma once

#include <cstdint>

namespace Manager::Popup {

// The list of the popup manager a popup belongs to.
enum class PopupSameType : std::int32_t { UI = 0, System = 1, Ignore = 2, Queue = 3 };

}  // namespace Manager::Popup
