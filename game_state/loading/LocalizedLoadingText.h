#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// The word "loading" in the player's language, with dots or a percent after it.
class LocalizedLoadingText {
public:
    // By the localisation table's language names.
    static const std::map<std::string_view, std::string_view, std::less<>> TextByLanguage;
    static constexpr std::array<std::string_view, 3> Dots = {".", "..", "..."};

    // The word of the current language; "LOADING" for a language the table lacks.
    static std::string Get();
    // The word of the named language; "LOADING" for an empty or unknown one.
    static std::string_view WordOf(std::string_view language);
    // The word, "...", the percent and "%": LOADING...42%.
    static std::string FormatPercent(int32_t percent);
    // The word and Dots[dotIndex]; an index outside 0–2 takes the first.
    static std::string FormatDots(int32_t dotIndex);
};
