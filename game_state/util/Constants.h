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
    // A survivor grade g takes entry g, a tier t entry t - 1.
    static constexpr std::array<platform::Color, 5> COLOR_GRADE = {COLOR_ROOKIE, COLOR_VETERAN, COLOR_HERO,
                                                                   COLOR_MASTER, COLOR_LEGEND};
};
