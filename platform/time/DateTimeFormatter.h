#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace platform {

class TimeZone;

// Writes dates by DateTimePattern patterns, culture-independently:
//   yyyy  year, padded to the letter count (y, yy: the last two digits);
//   M MM  month, MMM MMMM its English name; d dd day, ddd dddd the weekday's English name;
//   H HH  hour 0–23; h hh hour 1–12; t tt "A"/"P", "AM"/"PM"; m mm minute; s ss second;
//   f…    1–7 fraction digits; F… the same without trailing zeros (and without a "." left bare);
//   z zz zzz  offset "+9", "+09", "+09:00"; K "Z" for UTC, the offset for local, nothing for
//   unspecified values; g the era "A.D.".
class DateTimeFormatter {
public:
    // Formats a value. Offsets of Utc values are zero; those of other values come from `zone`, which
    // may be null when the pattern names no offset (the result is std::nullopt if it does).
    // std::nullopt also for a malformed pattern.
    static std::optional<std::string> Format(const DateTime& value, std::string_view pattern,
                                             const TimeZone* zone);
    // Formats a clock reading whose offset is known; K writes the offset as zzz does.
    static std::optional<std::string> FormatWithOffset(const DateTime& clock, TimeSpan offset,
                                                       std::string_view pattern);
};

}  // namespace platform
