#pragma once

#include <string_view>

namespace platform {

// A finger's press of the button at the path ("Canvas_Title/btnStart"), found among the active objects:
// it lands only when the button is shown and nothing in front takes the tap, and takes effect only when
// the button is interactable. True when its click took effect; false when there is no such button.
bool PressByName(std::string_view path);

}  // namespace platform
