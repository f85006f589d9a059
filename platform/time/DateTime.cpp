/*
 * Turns calendar fields, Unix times, binary codes and text into a tick count with a mark, and back
 * again. The mark holds the kind and, for local values, whether a repeated wall time is meant in
 * its daylight reading. Calendar work goes through CivilFromTicks and DateTicks, and amounts of
 * time are added through TryAddTicks. The Try forms detect a result out of range, and most plain
 * forms wrap them and clamp to the end that was passed. Zone rules come from the TimeZone the
 * caller passes in, while formatting and parsing are handed to DateTimeFormatter and
 * DateTimeParser.
 */
#include "platform/time/DateTime.h"

#include <algorithm>
#include <cmath>

#include "platform/time/DateTimeFormatter.h"
#include "platform/time/DateTimeParser.h"
#include "platform/time/TimeZone.h"

namespace platform {

namespace {

// Entry m - 1 is the number of days before month m and entry m the number up to its end, so the
// thirteenth entry closes December and a month's length is the difference of two neighbours.
constexpr int32_t kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int32_t kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr int32_t kDaysPerYear = 365;
constexpr int32_t kDaysPer4Years = kDaysPerYear * 4 + 1;
// A century loses one leap day because its last year is usually not a leap year; the 400-year
// cycle below gets one back.
constexpr int32_t kDaysPer100Years = kDaysPer4Years * 25 - 1;
constexpr int32_t kDaysPer400Years = kDaysPer100Years * 4 + 1;

// Millisecond amounts a double adder accepts: the whole range, exclusive.
constexpr double kMaxAddMilliseconds = 315'537'897'600'000.0;

// The binary code's layout.
constexpr int64_t kUtcMark = int64_t{1} << 62;
constexpr uint64_t kLocalMark = uint64_t{1} << 63;
// 2^62 is above MaxTicks, so the ticks of every valid date fit in the low 62 bits and leave the
// top two free for the marks.
constexpr int64_t kTicksCeiling = int64_t{1} << 62;
constexpr int64_t kTicksMask = kTicksCeiling - 1;

constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr int64_t kUnixEpochSeconds = kUnixEpochTicks / TimeSpan::TicksPerSecond;
constexpr int64_t kUnixEpochMilliseconds = kUnixEpochTicks / TimeSpan::TicksPerMillisecond;

struct CivilDate {
    int32_t year;
    int32_t month;
    int32_t day;
    int32_t dayOfYear;
};

bool InRange(int64_t ticks) {
    return ticks >= DateTime::MinTicks && ticks <= DateTime::MaxTicks;
}

// Splits the day number into 400-, 100-, 4- and 1-year groups, taking each group's days off before
// the next division. Needs ticks that are not negative.
CivilDate CivilFromTicks(int64_t ticks) {
    int32_t n = static_cast<int32_t>(ticks / TimeSpan::TicksPerDay);
    const int32_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    // The last day of a 400-year cycle is day 146096, and 146096 / 36524 gives 4; the cap keeps it
    // in the fourth century. The cap on y1 does the same for December 31 of a leap year, where
    // 1460 / 365 is 4.
    const int32_t y100 = std::min(n / kDaysPer100Years, 3);
    n -= y100 * kDaysPer100Years;
    const int32_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    const int32_t y1 = std::min(n / kDaysPerYear, 3);
    n -= y1 * kDaysPerYear;
    // The fourth year of a group is a leap year, except in a century's last group (y4 of 24),
    // unless that century is the fourth of its cycle.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int32_t* const days = leap ? kDaysToMonth366 : kDaysToMonth365;
    // No month is longer than 32 days, so n / 32 never guesses too late a month and the loop only
    // has to move forward. In a common year n = 59 starts at month 2, moves to 3 because days[2]
    // is 59, and gives March 1.
    int32_t month = (n >> 5) + 1;
    while (n >= days[month]) {
        ++month;
    }
    return {y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1, month, n - days[month - 1] + 1, n + 1};
}

// Ticks of midnight of a valid date.
int64_t DateTicks(int32_t year, int32_t month, int32_t day) {
    const int32_t* const days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    const int64_t y = year - 1;
    // Counts the days of the full years before this one, with their leap days, then those of this
    // year. 2024-03-01 has y = 2023: 738395 + 505 - 20 + 5 + 60 + 1 - 1 = 738945.
    const int64_t total = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return total * TimeSpan::TicksPerDay;
}

int64_t TimeTicks(int32_t hour, int32_t minute, int32_t second, int32_t millisecond) {
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

// A local wall time is the daylight reading of a repeated hour when its default reading differs.
bool IsDaylightRepeat(const TimeZone& zone, int64_t localTicks, TimeSpan offset) {
    const LocalTimeOffsets readings = zone.OffsetsForLocal(DateTime(localTicks));
    // Both tests are needed: with a default reading of +1 h and a daylight reading of +2 h, a
    // repeated 02:30 is marked when reached with +2 h but not with +1 h.
    return readings.daylightOffset == offset && readings.offset != offset;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind)
    : ticks_(std::clamp(ticks, MinTicks, MaxTicks)), mark_(MarkOf(kind)) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond, DateTimeKind kind)
    : mark_(MarkOf(kind)) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Must follow the clamping of year and month, because the day's limit depends on them: 2023,
    // 2, 31 becomes February 28.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    ticks_ =
        DateTicks(year, month, day) + TimeTicks(std::clamp(hour, 0, 23), std::clamp(minute, 0, 59),
                                                std::clamp(second, 0, 59), std::clamp(millisecond, 0, 999));
}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

std::optional<DateTime> DateTime::TryFromTicks(int64_t ticks, DateTimeKind kind) {
    // The check has to come first, since the public constructor would silently clamp the ticks.
    if (!InRange(ticks)) {
        return std::nullopt;
    }
    return DateTime(ticks, kind);
}

std::optional<DateTime> DateTime::TryCreate(int32_t year, int32_t month, int32_t day, int32_t hour,
                                            int32_t minute, int32_t second, int32_t millisecond,
                                            DateTimeKind kind) {
    // DaysInMonth gives 0 for a bad year or month, so testing for 0 covers both fields.
    const int32_t monthDays = DaysInMonth(year, month);
    if (monthDays == 0 || day < 1 || day > monthDays || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        return std::nullopt;
    }
    return DateTime(year, month, day, hour, minute, second, millisecond, kind);
}

// MarkOf never gives the daylight-repeat mark, so even setting Local on a local value drops it,
// and a repeated hour is then read with the zone's default offset.
DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) {
    return DateTime(value.ticks_, MarkOf(kind));
}

bool DateTime::IsLeapYear(int32_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
    // Guards the table lookups below, which would run outside the arrays for a month out of range.
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        return 0;
    }
    const int32_t* const days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

DateTimeKind DateTime::Kind() const {
    switch (mark_) {
        case Mark::Utc:
            return DateTimeKind::Utc;
        case Mark::Local:
        case Mark::LocalDaylightRepeat:
            return DateTimeKind::Local;
        case Mark::Unspecified:
            break;
    }
    return DateTimeKind::Unspecified;
}

DateTime::Mark DateTime::MarkOf(DateTimeKind kind) {
    switch (kind) {
        case DateTimeKind::Utc:
            return Mark::Utc;
        case DateTimeKind::Local:
            return Mark::Local;
        case DateTimeKind::Unspecified:
            break;
    }
    return Mark::Unspecified;
}

// Each date field repeats the whole calendar split, as nothing but ticks and mark is stored.
int32_t DateTime::Year() const {
    return CivilFromTicks(ticks_).year;
}
int32_t DateTime::Month() const {
    return CivilFromTicks(ticks_).month;
}
int32_t DateTime::Day() const {
    return CivilFromTicks(ticks_).day;
}
int32_t DateTime::DayOfYear() const {
    return CivilFromTicks(ticks_).dayOfYear;
}
// Plain remainders are enough for the time fields, because ticks_ is never negative and tick 0 is
// a midnight.
int32_t DateTime::Hour() const {
    return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerHour % 24);
}
int32_t DateTime::Minute() const {
    return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerMinute % 60);
}
int32_t DateTime::Second() const {
    return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerSecond % 60);
}
int32_t DateTime::Millisecond() const {
    return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
}

// Adding 1 lines day 0 up with Monday = 1 in an enum that starts at Sunday. 1970-01-01 is day
// 719162, and 719163 % 7 = 4, Thursday.
platform::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<platform::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    // Keeps the daylight-repeat mark too; UtcOffset falls back to the default reading if the zone
    // has no second one at that midnight.
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, mark_);
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks_ % TimeSpan::TicksPerDay);
}

DateTime DateTime::Clamped(bool high, Mark mark) {
    return DateTime(high ? MaxTicks : MinTicks, mark);
}

std::optional<DateTime> DateTime::TryAddTicks(int64_t value) const {
    int64_t sum = 0;
    // The overflow test runs before the range test, so a wrapped sum can never pass as a valid
    // date.
    if (__builtin_add_overflow(ticks_, value, &sum) || !InRange(sum)) {
        return std::nullopt;
    }
    return DateTime(sum, mark_);
}

std::optional<DateTime> DateTime::TryAdd(TimeSpan value) const {
    return TryAddTicks(value.Ticks());
}

DateTime DateTime::AddTicks(int64_t value) const {
    // The start is always in range, so a positive amount can only fail past MaxValue and a
    // negative one only before MinValue; the sign alone picks the end.
    return TryAddTicks(value).value_or(Clamped(value > 0));
}

DateTime DateTime::Add(TimeSpan value) const {
    return AddTicks(value.Ticks());
}

std::optional<DateTime> DateTime::TryAddRounded(double value, int64_t millisecondsPerUnit) const {
    if (std::isnan(value)) {
        return std::nullopt;
    }
    // The cast further down cuts toward zero, so adding a half with the amount's sign rounds
    // halves away from zero: 2.5 ms becomes 3.0 and then 3, and -2.5 ms becomes -3.
    const double milliseconds = value * static_cast<double>(millisecondsPerUnit) + (value >= 0 ? 0.5 : -0.5);
    // Must stay ahead of the cast, which is undefined for a double that does not fit the integer.
    // It also stops infinities and keeps the multiplication into ticks from overflowing.
    if (milliseconds <= -kMaxAddMilliseconds || milliseconds >= kMaxAddMilliseconds) {
        return std::nullopt;
    }
    return TryAddTicks(static_cast<int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddRounded(double value, int64_t millisecondsPerUnit) const {
    // Without this test NaN would end up at MinValue, since the Try form fails and NaN > 0 is
    // false.
    if (std::isnan(value)) {
        return *this;
    }
    return TryAddRounded(value, millisecondsPerUnit).value_or(Clamped(value > 0));
}

std::optional<DateTime> DateTime::TryAddMilliseconds(double value) const {
    return TryAddRounded(value, 1);
}
std::optional<DateTime> DateTime::TryAddSeconds(double value) const {
    return TryAddRounded(value, 1'000);
}
std::optional<DateTime> DateTime::TryAddMinutes(double value) const {
    return TryAddRounded(value, 60'000);
}
std::optional<DateTime> DateTime::TryAddHours(double value) const {
    return TryAddRounded(value, 3'600'000);
}
std::optional<DateTime> DateTime::TryAddDays(double value) const {
    return TryAddRounded(value, 86'400'000);
}
DateTime DateTime::AddMilliseconds(double value) const {
    return AddRounded(value, 1);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddRounded(value, 1'000);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddRounded(value, 60'000);
}
DateTime DateTime::AddHours(double value) const {
    return AddRounded(value, 3'600'000);
}
DateTime DateTime::AddDays(double value) const {
    return AddRounded(value, 86'400'000);
}

std::optional<DateTime> DateTime::TryAddMonths(int32_t months) const {
    // Beyond 120 000 months every start date leaves the range.
    if (months < -120'000 || months > 120'000) {
        return std::nullopt;
    }
    const CivilDate date = CivilFromTicks(ticks_);
    // Counts months from year 0 with January as 0, so division and remainder carry across years.
    // 2023-01-31 plus one month is 24277, which gives year 2023, month 2, and the day is cut to
    // 28.
    const int32_t monthIndex = date.year * 12 + (date.month - 1) + months;
    const int32_t year = monthIndex / 12;
    const int32_t month = monthIndex % 12 + 1;
    // A negative index divides to year 0 or below and may give a month below 1; it is rejected
    // here before DateTicks uses the month as a table index.
    if (year < 1 || year > 9999) {
        return std::nullopt;
    }
    const int32_t day = std::min(date.day, DaysInMonth(year, month));
    return DateTime(DateTicks(year, month, day) + ticks_ % TimeSpan::TicksPerDay, mark_);
}

std::optional<DateTime> DateTime::TryAddYears(int32_t years) const {
    // Bounding the years first keeps years * 12 from overflowing and within the limit TryAddMonths
    // accepts.
    if (years < -10'000 || years > 10'000) {
        return std::nullopt;
    }
    return TryAddMonths(years * 12);
}

DateTime DateTime::AddMonths(int32_t months) const {
    return TryAddMonths(months).value_or(Clamped(months > 0));
}

DateTime DateTime::AddYears(int32_t years) const {
    return TryAddYears(years).value_or(Clamped(years > 0));
}

// Expects ticks within the range. The offset is looked up from the UTC instant, which is
// unambiguous, and only then is the wall time checked for a second reading, so the mark records
// which of the two was meant.
DateTime DateTime::LocalAt(int64_t utcTicks, const TimeZone& zone) {
    const TimeSpan offset = zone.OffsetAtUtc(DateTime(utcTicks));
    const int64_t local = utcTicks + offset.Ticks();
    if (!InRange(local)) {
        return Clamped(local > MaxTicks, Mark::Local);
    }
    return DateTime(local, IsDaylightRepeat(zone, local, offset) ? Mark::LocalDaylightRepeat : Mark::Local);
}

DateTime DateTime::ToLocalTime(const TimeZone& zone) const {
    if (Kind() == DateTimeKind::Local) {
        return *this;
    }
    return LocalAt(ticks_, zone);
}

TimeSpan DateTime::UtcOffset(const TimeZone& zone) const {
    if (mark_ == Mark::Utc) {
        return TimeSpan::Zero;
    }
    const LocalTimeOffsets readings = zone.OffsetsForLocal(*this);
    // The second test matters when the value is read in a zone where this wall time is not
    // repeated; the default offset then applies.
    if (mark_ == Mark::LocalDaylightRepeat && readings.daylightOffset) {
        return *readings.daylightOffset;
    }
    return readings.offset;
}

DateTime DateTime::ToUniversalTime(const TimeZone& zone) const {
    if (mark_ == Mark::Utc) {
        return *this;
    }
    // Uses the public constructor, which clamps: local midnight of 0001-01-01 in a +9 h zone would
    // lie before the range and becomes its first tick.
    return DateTime(ticks_ - UtcOffset(zone).Ticks(), DateTimeKind::Utc);
}

int64_t DateTime::ToBinary(const TimeZone& zone) const {
    switch (Kind()) {
        case DateTimeKind::Utc:
            return ticks_ | kUtcMark;
        case DateTimeKind::Local: {
            // The instant may lie just outside the range; below zero it is kept just under the ceiling.
            int64_t stored = ticks_ - UtcOffset(zone).Ticks();
            // Bit 62 stays clear in a local code, because the shifted value is still below 2^62.
            if (stored < 0) {
                stored += kTicksCeiling;
            }
            return static_cast<int64_t>(static_cast<uint64_t>(stored) | kLocalMark);
        }
        case DateTimeKind::Unspecified:
            break;
    }
    return ticks_;
}

std::optional<DateTime> DateTime::FromBinary(int64_t code, const TimeZone& zone) {
    int64_t ticks = code & kTicksMask;
    // The local mark is tested before the UTC mark, so bit 62 has no effect on a code with bit 63
    // set.
    if ((static_cast<uint64_t>(code) & kLocalMark) == 0) {
        if (!InRange(ticks)) {
            return std::nullopt;
        }
        return DateTime(ticks, (code & kUtcMark) != 0 ? Mark::Utc : Mark::Unspecified);
    }
    // Undoes the shift made by ToBinary. Values within a day of 2^62 lie far above MaxTicks, so
    // they can only stand for negative instants: -9 h is stored as 2^62 - 324,000,000,000 and
    // comes back as -324,000,000,000.
    if (ticks > kTicksCeiling - TimeSpan::TicksPerDay) {
        ticks -= kTicksCeiling;
    }
    // An instant outside the range takes the offset of the range's nearest end.
    TimeSpan offset;
    if (ticks < MinTicks) {
        offset = zone.OffsetForLocal(MinValue);
    } else if (ticks > MaxTicks) {
        offset = zone.OffsetForLocal(MaxValue);
    } else {
        offset = zone.OffsetAtUtc(DateTime(ticks));
    }
    int64_t local = ticks + offset.Ticks();
    // Just under the range wraps to the same time of day, as times of day do.
    if (local < 0) {
        local += TimeSpan::TicksPerDay;
    }
    if (!InRange(local)) {
        return std::nullopt;
    }
    // Outside the range the offset was borrowed from an end of the range and does not belong to
    // the instant, so it cannot show a daylight reading.
    const bool repeat = InRange(ticks) && IsDaylightRepeat(zone, local, offset);
    return DateTime(local, repeat ? Mark::LocalDaylightRepeat : Mark::Local);
}

std::optional<DateTime> DateTime::TryFromUnixTimeSeconds(int64_t seconds) {
    // The limits are compared in seconds, before the multiplication, so that it cannot overflow.
    // The lowest accepted value, -62,135,596,800, gives exactly tick 0.
    if (seconds < -kUnixEpochSeconds || seconds > MaxTicks / TimeSpan::TicksPerSecond - kUnixEpochSeconds) {
        return std::nullopt;
    }
    return DateTime(seconds * TimeSpan::TicksPerSecond + kUnixEpochTicks, Mark::Utc);
}

std::optional<DateTime> DateTime::TryFromUnixTimeMilliseconds(int64_t milliseconds) {
    if (milliseconds < -kUnixEpochMilliseconds ||
        milliseconds > MaxTicks / TimeSpan::TicksPerMillisecond - kUnixEpochMilliseconds) {
        return std::nullopt;
    }
    return DateTime(milliseconds * TimeSpan::TicksPerMillisecond + kUnixEpochTicks, Mark::Utc);
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
    // Zero seconds is always in range, so a failure has a sign that tells which end to clamp to.
    return TryFromUnixTimeSeconds(seconds).value_or(Clamped(seconds > 0, Mark::Utc));
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
    return TryFromUnixTimeMilliseconds(milliseconds).value_or(Clamped(milliseconds > 0, Mark::Utc));
}

int64_t DateTime::ToUnixTimeSeconds() const {
    // Dividing before subtracting rounds down on both sides of 1970, because ticks_ is not
    // negative. Half a second before the epoch gives 62,135,596,799 - 62,135,596,800 = -1, where
    // dividing the difference would give 0.
    return ticks_ / TimeSpan::TicksPerSecond - kUnixEpochSeconds;
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
    return ticks_ / TimeSpan::TicksPerMillisecond - kUnixEpochMilliseconds;
}

std::optional<std::string> DateTime::TryFormat(std::string_view pattern) const {
    // The null zone tells the formatter that no zone was given, so offset fields of non-UTC values
    // fail.
    return DateTimeFormatter::Format(*this, pattern, nullptr);
}

std::optional<std::string> DateTime::TryFormat(std::string_view pattern, const TimeZone& zone) const {
    return DateTimeFormatter::Format(*this, pattern, &zone);
}

std::string DateTime::Format(std::string_view pattern) const {
    return TryFormat(pattern).value_or("");
}

std::string DateTime::Format(std::string_view pattern, const TimeZone& zone) const {
    return TryFormat(pattern, zone).value_or("");
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, const TimeZone& zone,
                                           DateTimeStyles styles) {
    // Parsing takes no zone; zone and styles are applied in Resolve, which TryParseExact shares,
    // so styles act alike in both.
    const std::optional<ParsedDateTime> parsed = DateTimeParser::Parse(text);
    if (!parsed) {
        return std::nullopt;
    }
    return DateTimeParser::Resolve(*parsed, zone, styles);
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern,
                                                const TimeZone& zone, DateTimeStyles styles) {
    const std::optional<ParsedDateTime> parsed = DateTimeParser::ParseExact(text, pattern);
    if (!parsed) {
        return std::nullopt;
    }
    return DateTimeParser::Resolve(*parsed, zone, styles);
}

}  // namespace platform
