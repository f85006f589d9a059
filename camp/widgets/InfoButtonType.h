#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// What a building guide explains, with the help popup it opens.
enum class InfoButtonType : int32_t {
    none = 0,
    watertank = 1,
    foodtank = 2,
    fence = 3,
};

// The help popup's template of the type; none for `none` and for a value outside the type.
constexpr std::optional<std::string_view> HelpPopupTemplate(InfoButtonType type) {
    switch (type) {
        case InfoButtonType::watertank:
            return "Panels/Popup_help_camp_water";
        case InfoButtonType::foodtank:
            return "Panels/Popup_help_camp_food";
        case InfoButtonType::fence:
            return "Panels/Popup_help_camp_defence";
        default:
            return std::nullopt;
    }
}
