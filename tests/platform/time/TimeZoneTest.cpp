/*
 * Checks conversions between wall times and UTC instants for zones that supply just one thing, the
 * offset at a given instant. Two stub zones override that method, one with a daylight change and
 * one with an absurd offset, and the tests go through the base class's public methods. The last
 * test uses the process's own zone instead, so it replaces the TZ variable through a guard object
 * while it runs.
 */
#include "platform/time/TimeZone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::LocalTimeOffsets;
using platform::TimeSpan;

DateTime Utc(int year, int month, int day, int hour, int minute = 0) {
    return DateTime(year, month, day, hour, minute, 0, DateTimeKind::Utc);
}

DateTime Local(int year, int month, int day, int hour, int minute = 0) {
    return DateTime(year, month, day, hour, minute, 0, DateTimeKind::Local);
}

// Central European rules for 2024 only: +01:00, and +02:00 from 31 March 01:00 UTC to 27 October
// 01:00 UTC. 02:00–03:00 on 31 March is skipped; 02:00–03:00 on 27 October occurs twice.
class SummerTimeZone final : public platform::TimeZone {
protected:
    TimeSpan UtcOffsetAt(const DateTime& utc) const override {
        // The interval is half open: at exactly 01:00 UTC on 31 March the offset is already +2,
        // and at exactly 01:00 UTC on 27 October it is back to +1.
        const bool summer = utc >= Utc(2024, 3, 31, 1) && utc < Utc(2024, 10, 27, 1);
        return TimeSpan::FromHours(summer ? 2 : 1);
    }
};

// A zone that reports nonsense offsets.
class WildTimeZone final : public platform::TimeZone {
protected:
    TimeSpan UtcOffsetAt(const DateTime&) const override { return TimeSpan::MaxValue; }
};

TEST(TimeZone, WallTimesHaveOneTwoOrNoReadings) {
    const SummerTimeZone zone;
    struct Case {
        DateTime wall;
        int offsetHours;
        // Set only for a wall time that occurs twice.
        std::optional<int> daylightHours;
    };
    const Case cases[] = {
        {Local(2024, 1, 15, 12), 1, std::nullopt},
        {Local(2024, 7, 15, 12), 2, std::nullopt},
        {Local(2024, 3, 31, 2, 30), 1, std::nullopt},  // skipped: the offset before the change
        {Local(2024, 3, 31, 3, 30), 2, std::nullopt},
        {Local(2024, 10, 27, 2, 30), 1, 2},  // repeated: standard, with the daylight reading beside it
        {Local(2024, 10, 27, 3, 30), 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wall.Format("yyyy-MM-dd HH:mm"));
        // An offset fits if the zone reports it at wall time minus that offset. On 27 October
        // 02:30 both do: 01:30 UTC has +1 and 00:30 UTC has +2. On 31 March 02:30 neither does:
        // 01:30 UTC has +2 and 00:30 UTC has +1.
        const LocalTimeOffsets offsets = zone.OffsetsForLocal(c.wall);
        EXPECT_EQ(offsets.offset, TimeSpan::FromHours(c.offsetHours));
        EXPECT_EQ(offsets.daylightOffset.has_value(), c.daylightHours.has_value());
        if (c.daylightHours) {
            EXPECT_EQ(*offsets.daylightOffset, TimeSpan::FromHours(*c.daylightHours));
        }
    }
}

TEST(TimeZone, RepeatedHourKeepsItsInstantThroughConversionsAndBinaryCodes) {
    const SummerTimeZone zone;
    // One hour apart, yet both show 02:30 on the wall: 00:30 + 2 h and 01:30 + 1 h.
    for (const DateTime instant : {Utc(2024, 10, 27, 0, 30), Utc(2024, 10, 27, 1, 30)}) {
        SCOPED_TRACE(instant.Format("HH:mm"));
        const DateTime local = instant.ToLocalTime(zone);
        EXPECT_EQ(local, Local(2024, 10, 27, 2, 30));
        // Both local values equal the same handwritten 02:30 but lead back to different instants,
        // so a local value carries its reading and equality ignores it.
        EXPECT_EQ(local.ToUniversalTime(zone), instant);

        const int64_t code = local.ToBinary(zone);
        const std::optional<DateTime> back = DateTime::FromBinary(code, zone);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, local);
        // Equality can't tell the two readings apart, so the code and the instant are compared as
        // well.
        EXPECT_EQ(back->ToBinary(zone), code);
        EXPECT_EQ(back->ToUniversalTime(zone), instant);
    }
    // A wall time written by hand takes the standard reading.
    EXPECT_EQ(Local(2024, 10, 27, 2, 30).ToUniversalTime(zone), Utc(2024, 10, 27, 1, 30));
    // Moving away from the repeated hour drops the daylight reading with it.
    EXPECT_EQ(Utc(2024, 10, 27, 0, 30).ToLocalTime(zone).AddDays(1).ToUniversalTime(zone),
              Utc(2024, 10, 28, 1, 30));
}

TEST(TimeZone, OffsetsAreBoundedToFourteenHours) {
    const WildTimeZone zone;
    EXPECT_EQ(zone.OffsetAtUtc(DateTime(2024, 1, 1)), TimeSpan::FromHours(14));
    EXPECT_EQ(zone.OffsetForLocal(DateTime(2024, 1, 1)), TimeSpan::FromHours(14));
    // The latest representable wall time must survive the round trip even at the 14-hour bound.
    const DateTime local = DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Local);
    EXPECT_EQ(DateTime::FromBinary(local.ToBinary(zone), zone), local);
}

// Points the process's zone at a POSIX rule for the life of the object.
class ScopedTz {
public:
    explicit ScopedTz(const char* rule) {
        // The text is copied because a later setenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv("TZ")) {
            previous_ = old;
        }
        setenv("TZ", rule, 1);
    }
    ~ScopedTz() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            // A variable that was absent is removed again, since an empty TZ is not the same as
            // none.
            unsetenv("TZ");
        }
        tzset();
    }
    // A copy would restore the variable a second time, possibly after another guard had changed
    // it.
    ScopedTz(const ScopedTz&) = delete;
    ScopedTz& operator=(const ScopedTz&) = delete;

private:
    std::optional<std::string> previous_;
};

TEST(SystemTimeZone, ReadsTheProcessZone) {
    {
        // POSIX counts offsets westward, so -9 means nine hours ahead of UTC.
        const ScopedTz tz("KST-9");
        const platform::SystemTimeZone zone;
        EXPECT_EQ(zone.OffsetAtUtc(Utc(2024, 1, 1, 0)), TimeSpan::FromHours(9));
        EXPECT_EQ(Utc(2024, 1, 1, 0).ToLocalTime(zone), Local(2024, 1, 1, 9));
    }
    {
        // US Eastern: daylight time from the second Sunday of March to the first Sunday of November.
        const ScopedTz tz("EST5EDT,M3.2.0,M11.1.0");
        const platform::SystemTimeZone zone;
        EXPECT_EQ(zone.OffsetAtUtc(Utc(2024, 1, 15, 12)), TimeSpan::FromHours(-5));
        EXPECT_EQ(zone.OffsetAtUtc(Utc(2024, 7, 15, 12)), TimeSpan::FromHours(-4));
        // 01:30 occurs twice that day: at 05:30 UTC with -4 and at 06:30 UTC with -5.
        const LocalTimeOffsets repeated = zone.OffsetsForLocal(Local(2024, 11, 3, 1, 30));
        EXPECT_EQ(repeated.offset, TimeSpan::FromHours(-5));
        EXPECT_EQ(repeated.daylightOffset, TimeSpan::FromHours(-4));
    }
}

}  // namespace
