#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Color.h"

// The texts of the camp's resource overviews, from the numbers World gives.
class ResourceSummaryText {
public:
    // A day's balance as the overview shows it: the text with its sign and its colour.
    struct Balance {
        std::string text;
        platform::Color colour;
    };

    // "healthy/total", the healthy count in red unless strictly more than half are healthy (no
    // survivors: a red 0 over 0).
    static std::string Survivors(int32_t healthy, int32_t total);
    // The stock with thousands separators, in red while it lasts 0 to 3 more days.
    static std::string Stock(int32_t count, int32_t daysLeft);
    // Thousands separators.
    static std::string Count(int32_t count);
    // add - waste: a loss with its minus sign in red, anything else with "+" in green.
    static Balance Total(int32_t add, int32_t waste);
    // A stock counter's colour: red at 0, white otherwise.
    static platform::Color CounterColour(int32_t value);
};
