#pragma once

#include <optional>

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace platform {

// The readings of one local wall-clock time.
struct LocalTimeOffsets {
    // The offset used by default: the only reading; the standard-time reading of a wall time that
    // occurs twice (clocks set back); the offset in force before a transition that skipped the wall
    // time (clocks set forward).
    TimeSpan offset;
    // Set only for a wall time that occurs twice: the other, daylight-saving reading.
    std::optional<TimeSpan> daylightOffset;
};

// A time zone: the offset from UTC at each moment. Conversions between UTC and local times take the
// zone explicitly, so tests can pin it and the engine can pass the device's zone.
//
// Offsets an implementation reports beyond ±14 hours are cut to ±14 hours.
class TimeZone {
public:
    static constexpr TimeSpan MaxOffset = TimeSpan(14 * TimeSpan::TicksPerHour);

    virtual ~TimeZone() = default;

    // The offset in force at a UTC instant. The value's clock reading is taken as UTC; its kind is
    // ignored.
    TimeSpan OffsetAtUtc(const DateTime& utc) const;
    // The readings of a wall-clock time (kind ignored).
    LocalTimeOffsets OffsetsForLocal(const DateTime& wallTime) const;
    // The default reading of a wall-clock time (see LocalTimeOffsets::offset).
    TimeSpan OffsetForLocal(const DateTime& wallTime) const { return OffsetsForLocal(wallTime).offset; }

protected:
    virtual TimeSpan UtcOffsetAt(const DateTime& utc) const = 0;
    // Derives the readings from UtcOffsetAt by trying the offsets in force a day before and a day
    // after; a zone with transitions closer together than that should override it.
    virtual LocalTimeOffsets LocalOffsetsAt(const DateTime& wallTime) const;
};

// A zone with one offset at all times.
class FixedTimeZone final : public TimeZone {
public:
    explicit FixedTimeZone(TimeSpan offset) : offset_(offset) {}

    static const FixedTimeZone& Utc();

    TimeSpan offset() const { return offset_; }

protected:
    TimeSpan UtcOffsetAt(const DateTime&) const override { return offset_; }
    LocalTimeOffsets LocalOffsetsAt(const DateTime&) const override { return {offset_, std::nullopt}; }

private:
    TimeSpan offset_;
};

// The process's zone as the C library sees it (TZ, else the system's setting), read again when an
// instance is made. Instants the C library cannot convert count as offset zero.
class SystemTimeZone final : public TimeZone {
public:
    SystemTimeZone();

protected:
    TimeSpan UtcOffsetAt(const DateTime& utc) const override;
};

}  // namespace platform
