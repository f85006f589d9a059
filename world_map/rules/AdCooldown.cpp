/*
 * Turns a stored end time into the seconds still to wait and into text. The caller passes the
 * current time, so Start and SecondsLeft must be given the same clock.
 */
#include "world_map/rules/AdCooldown.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "game_state/util/StoredDate.h"

double AdCooldown::SecondsLeft(std::string_view key, const platform::DateTime& now) {
    const std::optional<platform::DateTime> end = StoredDate::GetLocal(key);
    const double left = end ? (*end - now).TotalSeconds() : 0.;
    if (left > 0.) {
        return left;
    }
    // Reached for a missing end as well as for a passed one.
    StoredDate::SetLocal(key, std::nullopt);
    return 0.;
}

void AdCooldown::Start(std::string_view key, int32_t minutes, const platform::DateTime& now) {
    StoredDate::SetLocal(key, now.AddMinutes(minutes));
}

std::string AdCooldown::Countdown(double seconds) {
    // Fractions are cut: 65.9 gives "01:05", 0.5 already "00:00". Minutes do not roll into hours,
    // so 6000 gives "100:00".
    const double left = seconds > 0. ? seconds : 0.;
    const auto minutes = static_cast<long long>(std::floor(left / 60.));
    const auto rest = static_cast<long long>(std::floor(std::fmod(left, 60.)));
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, rest);
    return text;
}
