#pragma once

#include <cstdint>
#include <string>

namespace Manager::Popup {

// A popup of the game's stack; the name of the value is also the name of the popup's template.
enum class PopupType : std::int32_t { PopupMail = 0, PopupDetail = 1 };

// The value's name, or its decimal number for a value without one.
inline std::string PopupTypeName(PopupType popupType) {
    switch (popupType) {
        case PopupType::PopupMail:
            return "PopupMail";
        case PopupType::PopupDetail:
            return "PopupDetail";
    }
    return std::to_string(static_cast<std::int32_t>(popupType));
}

}  // namespace Manager::Popup
