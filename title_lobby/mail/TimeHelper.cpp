/*
 * Turns a Unix second into display text, giving an empty string as soon as a step fails.
 */
#include "title_lobby/mail/TimeHelper.h"

#include <optional>

#include "platform/time/DateTime.h"

namespace Helper::Time {

std::string TimeHelper::GetFormattedTime(std::int64_t timestamp, std::string_view format) {
    if (timestamp <= 0) {
        return {};
    }
    const std::optional<platform::DateTime> utc = platform::DateTime::TryFromUnixTimeSeconds(timestamp);
    // Second 54000 is 15:00 UTC and becomes 00:00 of the next day.
    const std::optional<platform::DateTime> shown =
        utc ? utc->TryAddHours(kShownHoursAheadOfUtc) : std::nullopt;
    if (!shown) {
        return {};
    }
    return shown->TryFormat(format).value_or(std::string());
}

}  // namespace Helper::Time
