#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// Remaining-time texts in the player's language. The caller splits the time; the numbers are written in
// decimal without leading zeros.
class TimeFormatUtil {
public:
    // Four composite formats; {0} and {1} are the two numbers.
    struct Formats {
        std::string_view Sec;
        std::string_view MinSec;
        std::string_view HourMin;
        std::string_view DayHour;
    };

    // By the localisation table's language names.
    static const std::map<std::string_view, Formats, std::less<>> LangFormats;

    // The formats of the current language; English for a language the table lacks.
    static const Formats& Current();
    // The formats of the named language; English for an empty or unknown one.
    static const Formats& Of(std::string_view language);

    static std::string FormatSec(int32_t sec);
    static std::string FormatMinSec(int32_t min, int32_t sec);
    static std::string FormatHourMin(int32_t hour, int32_t min);
    static std::string FormatDayHour(int32_t day, int32_t hour);
};
