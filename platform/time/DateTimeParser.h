#pragma once

#include <optional>
#include <string_view>

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace platform {

class TimeZone;

// What a date text says before any zone is applied.
struct ParsedDateTime {
    DateTime clock;                  // the written date and time, kind Unspecified
    std::optional<TimeSpan> offset;  // the written zone, zero for "Z"; none when the text names no zone
    bool utcDesignator = false;      // the zone was written as "Z"
};

// Reads date texts culture-independently. Nothing here throws: a text that does not match, or whose
// fields are out of range (month 13, February 30, hour 24, minute 60, an offset beyond ±14:00),
// gives std::nullopt.
class DateTimeParser {
public:
    // The text must match the DateTimePattern pattern from start to end, with no extra white space.
    // Digit fields take exactly their letter count of digits (M, d, H, h, m, s: one or two); yy takes a
    // year of 1950–2049; f… needs exactly its count of fraction digits, F… takes up to its count, and
    // ".F…" lets the point go missing too; z… and K read "±h[h]:mm" or "±hhmm" (z and zz: "±h[h]" and
    // "±hh"), K also "Z" or nothing. Month and day names are not read. Fields missing from the pattern
    // default to 0001-01-01 00:00:00.
    static std::optional<ParsedDateTime> ParseExact(std::string_view text, std::string_view pattern);

    // The forms of dates in server replies and ISO texts, with leading and trailing white space:
    // "yyyy-M-d", optionally followed by "T" or " " and "H:mm", "H:mm:ss" or "H:mm:ss.fraction" (any
    // number of digits, rounded to seven), then optionally "Z" or an offset "±hh", "±hh:mm", "±hhmm".
    static std::optional<ParsedDateTime> Parse(std::string_view text);

    // Applies the written zone (or the lack of one) as `styles` say:
    // - no zone: Unspecified, or with AssumeLocal / AssumeUniversal read as local / UTC time;
    // - a zone (written or assumed): converted to local time in `zone`, or to UTC with
    //   AdjustToUniversal; with RoundtripKind a "Z" text keeps its clock reading with kind Utc.
    // std::nullopt when the conversion leaves the range.
    static std::optional<DateTime> Resolve(const ParsedDateTime& parsed, const TimeZone& zone,
                                           DateTimeStyles styles);
};

}  // namespace platform
