#pragma once

#include <array>

#include "platform/math/Color.h"

// Colours shared by the screens and the battle.
class Constants {
public:
    static constexpr platform::Color COLOR_ROOKIE{204 / 255.f, 204 / 255.f, 204 / 255.f, 1.f};
    static constexpr platform::Color COLOR_VETERAN{79 / 255.f, 240 / 255.f, 53 / 255.f, 1.f};
    static constexpr platform::Color COLOR_HERO{0.f, 192 / 255.f, 1.f, 1.f};
    static constexpr platform::Color COLOR_MASTER{170 / 255.f, 49 / 255.f, 206 / 255.f, 1.f};
    static constexpr platform::Color COLOR_LEGEND{1.f, 96 / 255.f, 0.f, 1.f};
    // The bar over the survivor: dark under the cool-down's white fill, and red-brown under an orange fill
    // while it reloads.
    static constexpr platform::Color COLOR_BAR_BG{0.f, 0.f, 0.f, 0.6f};
    static constexpr platform::Color COLOR_RELOADBAR_BG{0.35f, 0.12f, 0.08f, 0.8f};
    static constexpr platform::Color COLOR_RELOADBAR{1.f, 0.6f, 0.1f, 1.f};
    // A survivor grade g takes entry g, a tier t entry t - 1.
    static constexpr std::array<platform::Color, 5> COLOR_GRADE = {COLOR_ROOKIE, COLOR_VETERAN, COLOR_HERO,
                                                                   COLOR_MASTER, COLOR_LEGEND};
};
