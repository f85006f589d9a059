#pragma once

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace OrvaneLib {

// A clock reading with its offset from UTC, as a date text with a zone states it.
struct OffsetDateTime {
    platform::DateTime dateTime;  // the written date and time, kind Unspecified
    platform::TimeSpan offset;

    // The instant in UTC (clamped to the calendar's range).
    platform::DateTime UtcDateTime() const {
        return platform::DateTime(dateTime.Ticks() - offset.Ticks(), platform::DateTimeKind::Utc);
    }
};

}  // namespace OrvaneLib
