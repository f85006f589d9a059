/*
 * Turns date texts into instants, measures the time between two of them in whole units, and splits
 * a count of seconds into days, hours, minutes and seconds. The difference methods share one path:
 * WholeUnits asks _CalculateTimeDifference, which parses both texts through ParseFlexibleDateTime
 * and subtracts them in UTC. UtcStringToUnixTimestamp has its own parser, because there a text
 * without a zone means UTC and not the device's local time. Bad text comes back as a Format
 * failure in the Outcome, passed up unchanged through the callers.
 */
#include "framework/TimeHelper.h"

#include <limits>
#include <optional>

#include "platform/time/DateTimeParser.h"
#include "platform/time/Time.h"
#include "platform/time/TimeZone.h"

namespace OrvaneLib {

namespace {

constexpr std::string_view kNotADateTime = "String was not recognized as a valid DateTime.";

// The written date and time with its offset, checked to name an instant inside the calendar.
std::optional<OffsetDateTime> WithOffset(const platform::DateTime& clock, platform::TimeSpan offset) {
    // UtcDateTime clamps at the ends of the calendar, so a reading whose UTC instant falls outside
    // is refused here before it could be silently shifted. A clock at the calendar's very start
    // with offset +09:00 would lie nine hours before it.
    if (!platform::DateTime::TryFromTicks(clock.Ticks() - offset.Ticks())) {
        return std::nullopt;
    }
    return OffsetDateTime{clock, offset};
}

std::optional<OffsetDateTime> ParseWithZone(std::string_view text) {
    const auto parsed = platform::DateTimeParser::ParseExact(text, TimeHelper::DATETIME_FORMAT_WITH_TIMEZONE);
    if (!parsed || !parsed->offset) {
        return std::nullopt;
    }
    return WithOffset(parsed->clock, *parsed->offset);
}

std::optional<OffsetDateTime> ParseAsLocal(std::string_view text) {
    const auto parsed =
        platform::DateTimeParser::ParseExact(text, TimeHelper::DATETIME_FORMAT_WITHOUT_TIMEZONE);
    if (!parsed) {
        return std::nullopt;
    }
    // The offset is looked up for the parsed date, not for now, so daylight saving follows the
    // date in the text. The same text can therefore name different instants on devices in
    // different zones.
    return WithOffset(parsed->clock, platform::Time::LocalZone().OffsetForLocal(parsed->clock));
}

// Tries the ISO form first, then the form with a space. A stated offset is converted and a missing
// one is taken as UTC: "2024-01-01T09:00:00+09:00" becomes 00:00 UTC, while "2024-01-01 09:00:00"
// stays 09:00 UTC.
std::optional<platform::DateTime> ParseUtc(std::string_view text) {
    constexpr std::string_view kIso = "yyyy-MM-dd'T'HH:mm:ss.FFFFFFFK";
    for (const std::string_view pattern : {kIso, TimeHelper::DATETIME_FORMAT_WITHOUT_TIMEZONE}) {
        if (const auto parsed = platform::DateTimeParser::ParseExact(text, pattern)) {
            return platform::DateTimeParser::Resolve(
                *parsed, platform::FixedTimeZone::Utc(),
                platform::DateTimeStyles::AdjustToUniversal | platform::DateTimeStyles::AssumeUniversal);
        }
    }
    return std::nullopt;
}

}  // namespace

// Uses the same format constant that ParseWithZone reads, so a change to it affects both writing
// and parsing.
std::string TimeHelper::GetUtcNowDateTime() {
    return platform::Time::UtcNow().Format(DATETIME_FORMAT_WITH_TIMEZONE);
}

Outcome<OffsetDateTime> TimeHelper::ParseFlexibleDateTime(std::string_view dateTimeString) {
    // The case-sensitive "GMT" alone picks the parser; if that one fails, the other is not tried.
    const bool zoned = dateTimeString.find("GMT") != std::string_view::npos;
    if (auto parsed = zoned ? ParseWithZone(dateTimeString) : ParseAsLocal(dateTimeString)) {
        return *parsed;
    }
    return Failure{FailureKind::Format,
                   "날짜 문자열 '" + std::string(dateTimeString) + "'을(를) 파싱할 수 없습니다.",
                   std::string(kNotADateTime)};
}

Outcome<platform::TimeSpan> TimeHelper::_CalculateTimeDifference(std::string_view dateTime1,
                                                                 std::string_view dateTime2) {
    const Outcome<OffsetDateTime> first = ParseFlexibleDateTime(dateTime1);
    // Each result must be checked before value() is called, since value() asserts success. When
    // both texts are bad, the first one's failure is reported.
    if (!first) {
        return first.failure();
    }
    const Outcome<OffsetDateTime> second = ParseFlexibleDateTime(dateTime2);
    if (!second) {
        return second.failure();
    }
    // Subtracting in UTC lets texts with different offsets compare correctly: 12:00 at +09:00 and
    // 03:00 at +00:00 are zero apart. Duration drops the sign, so the order of the arguments does
    // not matter.
    return (first.value().UtcDateTime() - second.value().UtcDateTime()).Duration();
}

Outcome<std::int32_t> TimeHelper::WholeUnits(std::string_view dateTime1, std::string_view dateTime2,
                                             std::int64_t ticksPerUnit) {
    const Outcome<platform::TimeSpan> difference = _CalculateTimeDifference(dateTime1, dateTime2);
    if (!difference) {
        return difference.failure();
    }
    // Counts full elapsed units, not calendar boundaries: 23:59 to 00:01 the next day is 0 days,
    // and 47 hours is 1 day.
    const std::int64_t units = difference.value().Ticks() / ticksPerUnit;
    // The cut must come before the cast: seconds pass the 32-bit maximum after about 68 years.
    return static_cast<std::int32_t>(std::min<std::int64_t>(units, std::numeric_limits<std::int32_t>::max()));
}

Outcome<std::int32_t> TimeHelper::GetDaysDifferenceAsInt(std::string_view dateTime1,
                                                         std::string_view dateTime2) {
    return WholeUnits(dateTime1, dateTime2, platform::TimeSpan::TicksPerDay);
}

Outcome<std::int32_t> TimeHelper::GetHoursDifferenceAsInt(std::string_view dateTime1,
                                                          std::string_view dateTime2) {
    return WholeUnits(dateTime1, dateTime2, platform::TimeSpan::TicksPerHour);
}

Outcome<std::int32_t> TimeHelper::GetMinutesDifferenceAsInt(std::string_view dateTime1,
                                                            std::string_view dateTime2) {
    return WholeUnits(dateTime1, dateTime2, platform::TimeSpan::TicksPerMinute);
}

Outcome<std::int32_t> TimeHelper::GetSecondsDifferenceAsInt(std::string_view dateTime1,
                                                            std::string_view dateTime2) {
    return WholeUnits(dateTime1, dateTime2, platform::TimeSpan::TicksPerSecond);
}

Outcome<std::int64_t> TimeHelper::UtcStringToUnixTimestamp(std::string_view utcString) {
    if (const auto utc = ParseUtc(utcString)) {
        return utc->ToUnixTimeSeconds();
    }
    return Failure{FailureKind::Format, "Invalid UTC date string: " + std::string(utcString), ""};
}

std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t> TimeHelper::_GetSplitTime(
    std::int32_t daysAndHoursAndMinutesAndSeconds) {
    const std::int32_t s = daysAndHoursAndMinutesAndSeconds;
    // 93784 leaves 7384 here, giving (1, 2, 3, 4). Negative input keeps its sign in the parts: -90
    // gives (0, 0, -1, -30).
    const std::int32_t withinDay = s % ONE_DAY_SECONDS;
    return {s / ONE_DAY_SECONDS, withinDay / 3600, withinDay % 3600 / 60, withinDay % 3600 % 60};
}

}  // namespace OrvaneLib
