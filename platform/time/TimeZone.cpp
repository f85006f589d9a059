/*
 * Finds UTC offsets from either a UTC instant or a wall time. The public calls clamp whatever the
 * virtual hooks report, and the default wall-time lookup is itself built on the clamped UTC
 * lookup.
 */
#include "platform/time/TimeZone.h"

#include <algorithm>
#include <ctime>

namespace platform {

namespace {

TimeSpan Bounded(TimeSpan offset) {
    return std::clamp(offset, -TimeZone::MaxOffset, TimeZone::MaxOffset);
}

// Ticks moved by a bounded amount, kept inside the date range.
DateTime Moved(int64_t ticks, int64_t by) {
    return DateTime(std::clamp(ticks + by, DateTime::MinTicks, DateTime::MaxTicks));
}

}  // namespace

TimeSpan TimeZone::OffsetAtUtc(const DateTime& utc) const {
    return Bounded(UtcOffsetAt(utc));
}

LocalTimeOffsets TimeZone::OffsetsForLocal(const DateTime& wallTime) const {
    LocalTimeOffsets offsets = LocalOffsetsAt(wallTime);
    offsets.offset = Bounded(offsets.offset);
    if (offsets.daylightOffset) {
        offsets.daylightOffset = Bounded(*offsets.daylightOffset);
    }
    return offsets;
}

LocalTimeOffsets TimeZone::LocalOffsetsAt(const DateTime& wallTime) const {
    const int64_t local = wallTime.Ticks();
    const TimeSpan before = OffsetAtUtc(Moved(local, -TimeSpan::TicksPerDay));
    const TimeSpan after = OffsetAtUtc(Moved(local, TimeSpan::TicksPerDay));
    if (before == after) {
        return {before, std::nullopt};
    }
    // An offset is a reading of the wall time when the instant it names has that offset.
    const auto reads = [&](TimeSpan offset) { return OffsetAtUtc(Moved(local, -offset.Ticks())) == offset; };
    const bool readsBefore = reads(before);
    const bool readsAfter = reads(after);
    if (readsBefore && readsAfter) {
        // Clocks going from +2 to +1 at 01:00 UTC show 02:30 twice, at 00:30 and 01:30 UTC. The
        // smaller offset, +1, is the standard reading and +2 the daylight one.
        return {std::min(before, after), std::max(before, after)};
    }
    if (readsAfter) {
        return {after, std::nullopt};
    }
    // Also reached when neither offset reads, for a skipped time: if +1 becomes +2 at 01:00 UTC,
    // 02:30 never shows, and +1 is returned.
    return {before, std::nullopt};
}

const FixedTimeZone& FixedTimeZone::Utc() {
    static const FixedTimeZone utc(TimeSpan::Zero);
    return utc;
}

SystemTimeZone::SystemTimeZone() {
    // localtime_r need not look at TZ itself, so the zone is loaded here.
    tzset();
}

TimeSpan SystemTimeZone::UtcOffsetAt(const DateTime& utc) const {
    const std::time_t seconds = utc.ToUnixTimeSeconds();
    std::tm fields{};
    if (localtime_r(&seconds, &fields) == nullptr) {
        return TimeSpan::Zero;
    }
    // tm_gmtoff counts seconds east of UTC with daylight saving included, so 3600 means +1 hour.
    return TimeSpan(fields.tm_gmtoff * TimeSpan::TicksPerSecond);
}

}  // namespace platform
