#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "framework/OffsetDateTime.h"
#include "framework/Outcome.h"
#include "platform/time/TimeSpan.h"

namespace OrvaneLib {

// Date texts of the framework and differences between them, read and written culture-independently.
class TimeHelper {
public:
    static constexpr std::string_view DATETIME_FORMAT_WITH_TIMEZONE = "yyyy-MM-dd HH:mm:ss.fff 'GMT'zzz";
    static constexpr std::string_view DATETIME_FORMAT_WITHOUT_TIMEZONE = "yyyy-MM-dd HH:mm:ss";
    static constexpr std::int32_t ONE_DAY_SECONDS = 86400;

    // Now in UTC with milliseconds and "GMT+00:00".
    static std::string GetUtcNowDateTime();

    // A text with "GMT" is read as DATETIME_FORMAT_WITH_TIMEZONE; any other as
    // DATETIME_FORMAT_WITHOUT_TIMEZONE with the device's offset for that date and time. A text that
    // does not match fails (Format) with "날짜 문자열 '<text>'을(를) 파싱할 수 없습니다.", the parse
    // failure as its detail.
    static Outcome<OffsetDateTime> ParseFlexibleDateTime(std::string_view dateTimeString);

    // The whole days, hours, minutes or seconds between two such texts, in either order (never
    // negative; a count beyond the int range is cut to its maximum). A text that does not parse fails
    // as ParseFlexibleDateTime does.
    static Outcome<std::int32_t> GetDaysDifferenceAsInt(std::string_view dateTime1,
                                                        std::string_view dateTime2);
    static Outcome<std::int32_t> GetHoursDifferenceAsInt(std::string_view dateTime1,
                                                         std::string_view dateTime2);
    static Outcome<std::int32_t> GetMinutesDifferenceAsInt(std::string_view dateTime1,
                                                           std::string_view dateTime2);
    static Outcome<std::int32_t> GetSecondsDifferenceAsInt(std::string_view dateTime1,
                                                           std::string_view dateTime2);

    // Unix seconds of an ISO text "yyyy-MM-ddTHH:mm:ss[.fraction][Z|±hh:mm]" or of
    // "yyyy-MM-dd HH:mm:ss"; a text without a zone is UTC. Any other text fails (Format) with
    // "Invalid UTC date string: <text>".
    static Outcome<std::int64_t> UtcStringToUnixTimestamp(std::string_view utcString);

    // Seconds split into (days, hours, minutes, seconds), each truncated toward zero.
    static std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t> _GetSplitTime(
        std::int32_t daysAndHoursAndMinutesAndSeconds);

private:
    static Outcome<platform::TimeSpan> _CalculateTimeDifference(std::string_view dateTime1,
                                                                std::string_view dateTime2);
    static Outcome<std::int32_t> WholeUnits(std::string_view dateTime1, std::string_view dateTime2,
                                            std::int64_t ticksPerUnit);
};

}  // namespace OrvaneLib
