#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/TimeSpan.h"

namespace platform {

class TimeZone;

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : int32_t { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// How parsing applies the zone a text names, or the lack of one.
enum class DateTimeStyles : uint32_t {
    None = 0,                    // zone named: converted to local time; no zone: kind Unspecified
    AdjustToUniversal = 1 << 0,  // give the result in UTC
    AssumeLocal = 1 << 1,        // a text without a zone is local time (wins over AssumeUniversal)
    AssumeUniversal = 1 << 2,    // a text without a zone is UTC
    RoundtripKind = 1 << 3,      // a text ending in "Z" keeps kind Utc instead of being converted
};

constexpr DateTimeStyles operator|(DateTimeStyles a, DateTimeStyles b) {
    return static_cast<DateTimeStyles>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasStyle(DateTimeStyles styles, DateTimeStyles flag) {
    return (static_cast<uint32_t>(styles) & static_cast<uint32_t>(flag)) != 0;
}

// A date and time of day in the proleptic Gregorian calendar: 100-nanosecond ticks since
// 0001-01-01 00:00:00, from MinValue (0001-01-01) to MaxValue (9999-12-31 23:59:59.9999999), with a
// kind telling whether the clock reading is UTC, local or unspecified.
//
// Comparisons look at the ticks only; the kind is ignored.
//
// Range: the plain constructors and adders never fail. A result beyond the range clamps to
// MinValue/MaxValue, and constructor fields out of range are clamped into their ranges (month 1…12,
// day 1…days in the month, and so on). Each has a Try… form that gives std::nullopt instead.
//
// Local times: a local value remembers when it is the daylight-saving reading of a wall time that
// occurs twice (it got there through ToLocalTime or FromBinary), so its binary code and its UTC
// instant come back unchanged.
class DateTime {
public:
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch;  // 1970-01-01 00:00 UTC

    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
             int32_t second = 0, int32_t millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             DateTimeKind kind);

    static std::optional<DateTime> TryFromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static std::optional<DateTime> TryCreate(int32_t year, int32_t month, int32_t day, int32_t hour = 0,
                                             int32_t minute = 0, int32_t second = 0, int32_t millisecond = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);
    // The same ticks with another kind.
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind);

    static bool IsLeapYear(int32_t year);
    // 0 for a year outside 1…9999 or a month outside 1…12.
    static int32_t DaysInMonth(int32_t year, int32_t month);

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const;

    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t Hour() const;
    int32_t Minute() const;
    int32_t Second() const;
    int32_t Millisecond() const;
    int32_t DayOfYear() const;  // 1…366
    platform::DayOfWeek DayOfWeek() const;
    DateTime Date() const;  // midnight of the same day, same kind
    TimeSpan TimeOfDay() const;

    DateTime Add(TimeSpan value) const;
    DateTime AddTicks(int64_t value) const;
    // The double adders round the amount to the nearest whole millisecond (halves away from zero).
    // NaN leaves the value unchanged (the Try forms give std::nullopt).
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Calendar months and years; the day is cut to the last day of the target month (Jan 31 + 1 month
    // is Feb 28 or 29) and the time of day is kept.
    DateTime AddMonths(int32_t months) const;
    DateTime AddYears(int32_t years) const;

    std::optional<DateTime> TryAdd(TimeSpan value) const;
    std::optional<DateTime> TryAddTicks(int64_t value) const;
    std::optional<DateTime> TryAddMilliseconds(double value) const;
    std::optional<DateTime> TryAddSeconds(double value) const;
    std::optional<DateTime> TryAddMinutes(double value) const;
    std::optional<DateTime> TryAddHours(double value) const;
    std::optional<DateTime> TryAddDays(double value) const;
    std::optional<DateTime> TryAddMonths(int32_t months) const;
    std::optional<DateTime> TryAddYears(int32_t years) const;

    DateTime operator+(TimeSpan value) const { return Add(value); }
    DateTime operator-(TimeSpan value) const { return Add(-value); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime& operator+=(TimeSpan value) { return *this = Add(value); }
    DateTime& operator-=(TimeSpan value) { return *this = Add(-value); }

    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    // Zone conversions; results beyond the range clamp to MinValue/MaxValue.
    // A Local value is returned as it is; Utc and Unspecified values are read as UTC.
    DateTime ToLocalTime(const TimeZone& zone) const;
    // A Utc value is returned as it is; Local and Unspecified values are read as local time.
    DateTime ToUniversalTime(const TimeZone& zone) const;
    // The value's offset from UTC: zero for a Utc value, otherwise the zone's offset for this wall time.
    TimeSpan UtcOffset(const TimeZone& zone) const;

    // The signed 64-bit binary code that keeps ticks and kind. Unspecified: the ticks. Utc: the ticks
    // with bit 62 set. Local: the ticks of the UTC instant (2^62 added when negative) with bit 63 set,
    // so the code is negative and moves with the zone it is read in.
    int64_t ToBinary(const TimeZone& zone) const;
    // Reverses ToBinary, converting a local code's instant to local time in `zone`. std::nullopt for a
    // code that no date gives.
    static std::optional<DateTime> FromBinary(int64_t code, const TimeZone& zone);

    // Unix time (since 1970-01-01 00:00 UTC), kind Utc. Outside the range: clamped / std::nullopt.
    static DateTime FromUnixTimeSeconds(int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);
    static std::optional<DateTime> TryFromUnixTimeSeconds(int64_t seconds);
    static std::optional<DateTime> TryFromUnixTimeMilliseconds(int64_t milliseconds);
    // The clock reading taken as UTC whatever the kind (convert a local value with ToUniversalTime
    // first), rounded down to whole seconds or milliseconds.
    int64_t ToUnixTimeSeconds() const;
    int64_t ToUnixTimeMilliseconds() const;

    // Culture-independent text by a custom pattern (yyyy MM dd HH mm ss fff, quoted literals, …) or a
    // one-letter standard pattern ("o" round trip, "s" sortable, "u" universal sortable); see
    // DateTimeFormatter. std::nullopt for a malformed pattern, or for an offset field (zzz, K, "o") of
    // a non-UTC value when no zone is given. Format gives "" in those cases.
    std::optional<std::string> TryFormat(std::string_view pattern) const;
    std::optional<std::string> TryFormat(std::string_view pattern, const TimeZone& zone) const;
    std::string Format(std::string_view pattern) const;
    std::string Format(std::string_view pattern, const TimeZone& zone) const;

    // Parses the ISO-style forms "yyyy-MM-dd", "yyyy-MM-dd[T| ]HH:mm[:ss[.fraction]]" with an optional
    // zone ("Z", "±hh", "±hh:mm", "±hhmm"); leading and trailing white space is ignored. The zone is
    // applied as `styles` say. Never throws.
    static std::optional<DateTime> TryParse(std::string_view text, const TimeZone& zone,
                                            DateTimeStyles styles = DateTimeStyles::None);
    // Parses text that matches `pattern` exactly (see DateTimeParser::ParseExact).
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern,
                                                 const TimeZone& zone,
                                                 DateTimeStyles styles = DateTimeStyles::None);

private:
    enum class Mark : uint8_t { Unspecified, Utc, Local, LocalDaylightRepeat };

    constexpr DateTime(int64_t ticks, Mark mark) : ticks_(ticks), mark_(mark) {}
    static Mark MarkOf(DateTimeKind kind);
    static DateTime LocalAt(int64_t utcTicks, const TimeZone& zone);
    static DateTime Clamped(bool high, Mark mark);
    DateTime Clamped(bool high) const { return Clamped(high, mark_); }
    std::optional<DateTime> TryAddRounded(double value, int64_t millisecondsPerUnit) const;
    DateTime AddRounded(double value, int64_t millisecondsPerUnit) const;

    int64_t ticks_ = 0;
    Mark mark_ = Mark::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{DateTime::MinTicks, DateTime::Mark::Unspecified};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks, DateTime::Mark::Unspecified};
inline constexpr DateTime DateTime::UnixEpoch{621'355'968'000'000'000, DateTime::Mark::Utc};

}  // namespace platform
