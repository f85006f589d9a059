#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Helper::Time {

// Date texts of the mail screens.
class TimeHelper {
public:
    // Hours ahead of UTC that the mail dates are shown in.
    static constexpr double kShownHoursAheadOfUtc = 9.0;

    // The Unix second as UTC plus kShownHoursAheadOfUtc, written by the culture-independent pattern.
    // Empty for a second of 0 or less, one beyond the calendar, or a pattern that does not read.
    static std::string GetFormattedTime(std::int64_t timestamp, std::string_view format);
};

}  // namespace Helper::Time
