#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/time/DateTime.h"

// An advert entry's wait between two adverts, kept in the preferences store under the entry's key: the
// wait's end as a local date code, or "empty" when there is none. Read against the device's local clock,
// so the wait survives a restart.
class AdCooldown {
public:
    // The seconds from now to the end stored under the key; 0 when there is none or it has passed, and
    // the key then reads "empty".
    static double SecondsLeft(std::string_view key, const platform::DateTime& now);
    // The wait ends `minutes` after now.
    static void Start(std::string_view key, int32_t minutes, const platform::DateTime& now);
    // Whole minutes and seconds, two digits each at least ("29:59", "05:03"); "00:00" for none left.
    static std::string Countdown(double seconds);
};
