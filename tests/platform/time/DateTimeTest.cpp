/*
 * Checks DateTime as a count of 100-nanosecond ticks from the start of year 1 to the end of year
 * 9999, together with a Kind of UTC, local or unspecified. The tests go from calendar fields
 * through arithmetic to zone conversion, the 64-bit binary code and Unix time. Out-of-range
 * results come in two styles: the Try methods return nothing, while the plain ones clamp to an end
 * of the range. Because equality looks at ticks alone, the Kind is asserted separately where it
 * matters. Zones are passed in explicitly, so the results don't depend on the machine's own zone.
 */
#include "platform/time/DateTime.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include "platform/time/TimeZone.h"

namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::DayOfWeek;
using platform::FixedTimeZone;
using platform::TimeSpan;

// 738,885 days of 864,000,000,000 ticks each, the midnight that starts 2024.
constexpr int64_t kNewYear2024Ticks = 638'396'640'000'000'000;

DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime(year, month, day, hour, minute, second, DateTimeKind::Utc);
}

DateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime(year, month, day, hour, minute, second, DateTimeKind::Local);
}

// Reads a binary code back from its decimal text. The whole text must be a number that fits
// int64_t; otherwise the running test is marked failed but goes on with the returned value.
int64_t ParseCode(const std::string& text) {
    int64_t code = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
    return code;
}

// March 1 shows the leap rule: it's day 31 + 28 + 1 = 60 in 1900 and day 31 + 29 + 1 = 61 in 2000.
// The first and last rows hold the two ends of the range.
TEST(DateTime, ComponentsFollowTheGregorianCalendar) {
    struct Case {
        DateTime value;
        int year, month, day, dayOfYear;
        DayOfWeek dayOfWeek;
    };
    const Case cases[] = {
        {DateTime::MinValue, 1, 1, 1, 1, DayOfWeek::Monday},
        {DateTime(1900, 3, 1), 1900, 3, 1, 60, DayOfWeek::Thursday},  // 1900 is no leap year
        {DateTime(1970, 1, 1), 1970, 1, 1, 1, DayOfWeek::Thursday},
        {DateTime(2000, 3, 1), 2000, 3, 1, 61, DayOfWeek::Wednesday},  // 2000 is one
        {DateTime(2023, 12, 31), 2023, 12, 31, 365, DayOfWeek::Sunday},
        {DateTime(2024, 2, 29), 2024, 2, 29, 60, DayOfWeek::Thursday},
        {DateTime(2024, 12, 31), 2024, 12, 31, 366, DayOfWeek::Tuesday},
        {DateTime::MaxValue, 9999, 12, 31, 365, DayOfWeek::Friday},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.Ticks());
        EXPECT_EQ(c.value.Year(), c.year);
        EXPECT_EQ(c.value.Month(), c.month);
        EXPECT_EQ(c.value.Day(), c.day);
        EXPECT_EQ(c.value.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(c.value.DayOfWeek(), c.dayOfWeek);
    }

    const DateTime max = DateTime::MaxValue;
    EXPECT_EQ(max.Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(max.Hour(), 23);
    EXPECT_EQ(max.Minute(), 59);
    EXPECT_EQ(max.Second(), 59);
    EXPECT_EQ(max.Millisecond(), 999);
    // The largest value is the last tick of its day, not midnight, so the time of day is one tick
    // short of a full day.
    EXPECT_EQ(max.TimeOfDay(), TimeSpan(TimeSpan::TicksPerDay - 1));
    EXPECT_EQ(max.Date(), DateTime(9999, 12, 31));
    EXPECT_EQ(Utc(2024, 1, 1).Ticks(), kNewYear2024Ticks);
    EXPECT_EQ(DateTime::UnixEpoch, Utc(1970, 1, 1));
    EXPECT_EQ(DateTime::UnixEpoch.Kind(), DateTimeKind::Utc);
}

TEST(DateTime, LeapYearsAndMonthLengths) {
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(2100));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    // A month or year outside the calendar has zero days, so callers can use the result as a bound
    // without a separate check.
    EXPECT_EQ(DateTime::DaysInMonth(2024, 13), 0);
    EXPECT_EQ(DateTime::DaysInMonth(0, 1), 0);
}

// The same bad input has two outcomes: TryCreate and TryFromTicks report it, while the
// constructors silently move it to a valid date.
TEST(DateTime, InvalidFieldsAreRefusedByTryCreateAndClampedByTheConstructor) {
    EXPECT_FALSE(DateTime::TryCreate(2023, 2, 29));
    EXPECT_FALSE(DateTime::TryCreate(0, 1, 1));
    EXPECT_FALSE(DateTime::TryCreate(10000, 1, 1));
    EXPECT_FALSE(DateTime::TryCreate(2024, 1, 1, 24));
    EXPECT_FALSE(DateTime::TryCreate(2024, 1, 1, 0, 0, 60));
    EXPECT_FALSE(DateTime::TryCreate(2024, 1, 1, 0, 0, 0, 1000));
    EXPECT_FALSE(DateTime::TryFromTicks(-1));
    EXPECT_FALSE(DateTime::TryFromTicks(DateTime::MaxTicks + 1));
    EXPECT_EQ(DateTime::TryCreate(2024, 2, 29, 23, 59, 59, 999), DateTime(2024, 2, 29, 23, 59, 59, 999));

    EXPECT_EQ(DateTime(2023, 2, 30), DateTime(2023, 2, 28));
    // The fields are clamped one by one and nothing carries over: month 0 becomes 1, hour 25
    // becomes 23, and minute and second 61 become 59.
    EXPECT_EQ(DateTime(2024, 0, 1, 25, 61, 61), DateTime(2024, 1, 1, 23, 59, 59));
    // A single argument is a tick count, not a year.
    EXPECT_EQ(DateTime(-5), DateTime::MinValue);
}

// The day is cut to the target month's length and never spills into the next month: January 31
// plus one month is February 29 in 2024 and February 28 in 2023. The time of day is kept. Negative
// counts cross year ends, so thirteen months back from January 2024 is December 2022.
TEST(DateTime, AddMonthsAndYearsCutTheDayToTheMonthEnd) {
    struct Case {
        DateTime start;
        int months;
        DateTime expected;
    };
    const Case cases[] = {
        {DateTime(2024, 1, 31, 10, 20, 30), 1, DateTime(2024, 2, 29, 10, 20, 30)},
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2023, 12, 15), 1, DateTime(2024, 1, 15)},
        {DateTime(2024, 1, 10), -13, DateTime(2022, 12, 10)},
        {DateTime(2024, 2, 29), 12, DateTime(2025, 2, 28)},
        {DateTime(2024, 2, 29), 48, DateTime(2028, 2, 29)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.start.AddMonths(c.months), c.expected) << c.months;
    }
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-4), DateTime(2020, 2, 29));
    EXPECT_EQ(Local(2024, 1, 31).AddMonths(1).Kind(), DateTimeKind::Local);
}

// Fractions are rounded to whole milliseconds with halves going away from zero: 0.5 gives 1 and
// -0.5 gives -1. 1.0004 seconds is 1000.4 milliseconds and gives 1000. A NaN adds nothing here.
TEST(DateTime, DoubleAddersRoundToTheNearestMillisecond) {
    const DateTime start(2024, 1, 1);
    struct Case {
        DateTime actual;
        int64_t expectedMilliseconds;
    };
    const Case cases[] = {
        {start.AddMilliseconds(0.5), 1},     {start.AddMilliseconds(-0.5), -1},
        {start.AddMilliseconds(0.49), 0},    {start.AddSeconds(1.0004), 1000},
        {start.AddMinutes(2.5), 150'000},    {start.AddHours(1.5), 5'400'000},
        {start.AddDays(-0.25), -21'600'000}, {start.AddDays(std::nan("")), 0},
    };
    for (const Case& c : cases) {
        // Comparing ticks rather than milliseconds also catches a remainder smaller than a
        // millisecond.
        EXPECT_EQ((c.actual - start).Ticks(), c.expectedMilliseconds * TimeSpan::TicksPerMillisecond)
            << c.expectedMilliseconds;
    }
    // Ticks are added exactly, without the rounding to milliseconds.
    EXPECT_EQ(start.AddTicks(7).Ticks(), start.Ticks() + 7);
    EXPECT_EQ(start + TimeSpan::FromHours(2) - TimeSpan::FromHours(2), start);
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan(29, 0, 0, 0));
}

// The plain adders stop at the end of the range they ran past, while the Try forms return nothing
// for the same step.
TEST(DateTime, ResultsBeyondTheRangeClampOrAreRefused) {
    const DateTime max = DateTime::MaxValue;
    const DateTime min = DateTime::MinValue;
    EXPECT_EQ(max.AddTicks(1), max);
    EXPECT_FALSE(max.TryAddTicks(1));
    EXPECT_FALSE(max.TryAdd(TimeSpan::MaxValue));
    EXPECT_EQ(min + TimeSpan::MinValue, min);
    EXPECT_EQ(min.AddDays(-1), min);
    EXPECT_FALSE(min.TryAddDays(-1));
    EXPECT_EQ(max.AddDays(1e20), max);
    // NaN is refused here, although the plain adder in the test above returns its start unchanged
    // for it.
    EXPECT_FALSE(max.TryAddHours(std::nan("")));
    // Clamping gives the very last tick of the range, not the first or last valid day of December
    // with the old time.
    EXPECT_EQ(DateTime(9999, 12, 1).AddMonths(1), max);
    EXPECT_FALSE(DateTime(9999, 12, 1).TryAddMonths(1));
    EXPECT_FALSE(DateTime(2024, 1, 1).TryAddMonths(200'000));
    EXPECT_EQ(DateTime(1, 1, 15).AddMonths(-1), min);
    EXPECT_FALSE(DateTime(2024, 1, 1).TryAddYears(-2024));
    EXPECT_EQ(DateTime(2024, 1, 1).AddYears(1'000'000), max);
    EXPECT_EQ(DateTime(9999, 12, 31).TryAddDays(0.5), DateTime(9999, 12, 31, 12, 0, 0));
}

// Two values with equal ticks are equal even if one is UTC and the other local, so they may name
// different instants. SpecifyKind relabels a value without moving its ticks.
TEST(DateTime, ComparisonsIgnoreTheKind) {
    const DateTime utc(kNewYear2024Ticks, DateTimeKind::Utc);
    const DateTime local(kNewYear2024Ticks, DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    EXPECT_LT(utc, local.AddTicks(1));
    EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Local).Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Local).Ticks(), kNewYear2024Ticks);
}

TEST(DateTime, ZoneConversionsReadUnspecifiedValuesAsUtcOrLocal) {
    const FixedTimeZone seoul(TimeSpan::FromHours(9));
    const DateTime utc = Utc(2024, 1, 1);

    const DateTime local = utc.ToLocalTime(seoul);
    EXPECT_EQ(local, Local(2024, 1, 1, 9));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // A value that is already local is returned as it is, whichever zone is passed.
    EXPECT_EQ(local.ToLocalTime(FixedTimeZone::Utc()), local);
    EXPECT_EQ(local.ToUniversalTime(seoul), utc);
    EXPECT_EQ(local.ToUniversalTime(seoul).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.ToUniversalTime(seoul), utc);
    EXPECT_EQ(local.UtcOffset(seoul), TimeSpan::FromHours(9));
    EXPECT_EQ(utc.UtcOffset(seoul), TimeSpan::Zero);

    // Unspecified counts as UTC on the way to local time and as local time on the way to UTC.
    const DateTime unspecified(2024, 1, 1);
    EXPECT_EQ(unspecified.ToLocalTime(seoul), Local(2024, 1, 1, 9));
    // Midnight taken as local time at +09:00 is 15:00 UTC on the day before.
    EXPECT_EQ(unspecified.ToUniversalTime(seoul), Utc(2023, 12, 31, 15));

    // Conversions past the ends of the range clamp.
    EXPECT_EQ(DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Utc).ToLocalTime(seoul),
              DateTime::MaxValue);
    EXPECT_EQ(DateTime::SpecifyKind(DateTime::MinValue, DateTimeKind::Local).ToUniversalTime(seoul),
              DateTime::MinValue);
}

// The low 62 bits hold the ticks and bit 62 marks UTC; an unspecified value is its bare tick
// count. Neither form depends on the zone.
TEST(DateTime, BinaryCodeKeepsTicksAndKind) {
    const FixedTimeZone zone(TimeSpan::FromHours(9));
    const DateTime utc = Utc(2024, 1, 1);
    EXPECT_EQ(utc.ToBinary(zone), kNewYear2024Ticks | (int64_t{1} << 62));
    EXPECT_EQ(std::to_string(utc.ToBinary(zone)), "5250082658427387904");
    EXPECT_EQ(DateTime(2024, 1, 1).ToBinary(zone), kNewYear2024Ticks);

    for (const int64_t code : {utc.ToBinary(zone), kNewYear2024Ticks}) {
        const std::optional<DateTime> back = DateTime::FromBinary(code, zone);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Ticks(), kNewYear2024Ticks);
        // Encoding the result again must give the same number, which shows that the Kind bits
        // survived as well.
        EXPECT_EQ(back->ToBinary(zone), code);
    }
    EXPECT_EQ(DateTime::FromBinary(utc.ToBinary(zone), zone)->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromBinary(kNewYear2024Ticks, zone)->Kind(), DateTimeKind::Unspecified);
}

// A local value is stored as the UTC ticks of its instant with the sign bit set, so its code is
// negative. An instant before the range would have negative ticks, so 2^62 is added first. For
// 03:00 on the first day at +09:00 the instant lies six hours early, giving 2^62 - 216,000,000,000
// below the sign bit.
TEST(DateTime, LocalTimesRoundTripThroughTheirNegativeCodeText) {
    struct Case {
        int offsetHours;
        DateTime local;
        const char* codeText;  // empty: only the round trip is checked
    };
    const Case cases[] = {
        // Both name the instant 2024-01-01T00:00Z, so both write the same code.
        {9, Local(2024, 1, 1, 9), "-8584975396854775808"},
        {-5, Local(2023, 12, 31, 19), "-8584975396854775808"},
        {9, DateTime(2024, 7, 15, 13, 45, 30, 123, DateTimeKind::Local), ""},
        {-5, DateTime(2024, 7, 15, 13, 45, 30, 123, DateTimeKind::Local), ""},
        // Instants before the range are kept under the 2^62 ceiling, after it just past the end.
        {9, Local(1, 1, 1, 3), "-4611686234427387904"},
        {-5, DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Local), "-6067992880854775809"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.local.Ticks());
        const FixedTimeZone zone(TimeSpan::FromHours(c.offsetHours));
        const std::string text = std::to_string(c.local.ToBinary(zone));
        EXPECT_EQ(text.front(), '-');
        // An empty codeText has the terminator as its first character.
        if (*c.codeText != '\0') {
            EXPECT_EQ(text, c.codeText);
        }
        const std::optional<DateTime> back = DateTime::FromBinary(ParseCode(text), zone);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Ticks(), c.local.Ticks());
        EXPECT_EQ(back->Kind(), DateTimeKind::Local);
        EXPECT_EQ(std::to_string(back->ToBinary(zone)), text);
    }
}

// The code fixes the instant, not the clock time: 09:00 at +09:00 reads as 19:00 on the day before
// at -05:00 and as midnight in UTC.
TEST(DateTime, LocalCodeMovesWithTheZoneItIsReadIn) {
    const int64_t code = Local(2024, 1, 1, 9).ToBinary(FixedTimeZone(TimeSpan::FromHours(9)));
    EXPECT_EQ(DateTime::FromBinary(code, FixedTimeZone(TimeSpan::FromHours(-5))), Local(2023, 12, 31, 19));
    EXPECT_EQ(DateTime::FromBinary(code, FixedTimeZone::Utc()), Local(2024, 1, 1));
    // An instant before the range read where the local time would be before it too wraps to the
    // same time of day on the first day.
    const int64_t early = Local(1, 1, 1, 3).ToBinary(FixedTimeZone(TimeSpan::FromHours(9)));
    // The instant is 18:00 on the day before the range. Five hours less is 13:00 on that same day,
    // and only this time of day is kept.
    EXPECT_EQ(DateTime::FromBinary(early, FixedTimeZone(TimeSpan::FromHours(-5))), Local(1, 1, 1, 13));
}

TEST(DateTime, BinaryCodesNoDateGivesAreRefused) {
    const FixedTimeZone east(TimeSpan::FromHours(14));
    // The sign bit alone, which marks a code as local.
    const int64_t localMark = INT64_MIN;
    EXPECT_FALSE(DateTime::FromBinary(DateTime::MaxTicks + 1, east));
    EXPECT_FALSE(DateTime::FromBinary((int64_t{1} << 62) | (DateTime::MaxTicks + 1), east));
    // The UTC end of the range is past the local end fourteen hours east.
    EXPECT_FALSE(DateTime::FromBinary(localMark | DateTime::MaxTicks, east));
    // One hour west the local time is an hour earlier than the UTC end and so still lies within
    // the range.
    EXPECT_TRUE(DateTime::FromBinary(localMark | DateTime::MaxTicks, FixedTimeZone(TimeSpan::FromHours(-1))));
}

TEST(DateTime, UnixTimeConvertsToAndFromUtc) {
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0), DateTime::UnixEpoch);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1'704'067'200), Utc(2024, 1, 1));
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1'704'067'200).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1'704'067'200'123), Utc(2024, 1, 1).AddMilliseconds(123));
    EXPECT_EQ(Utc(2024, 1, 1).ToUnixTimeSeconds(), 1'704'067'200);
    // Rounded down, before the epoch too.
    const DateTime halfBefore = DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc);
    // Half a second before the epoch floors to -1; plain integer division would cut it to 0.
    EXPECT_EQ(halfBefore.ToUnixTimeSeconds(), -1);
    EXPECT_EQ(halfBefore.ToUnixTimeMilliseconds(), -500);

    EXPECT_EQ(DateTime::TryFromUnixTimeSeconds(-62'135'596'800), DateTime::MinValue);
    // One second before the start of year 1; the value above is the earliest that fits.
    EXPECT_FALSE(DateTime::TryFromUnixTimeSeconds(-62'135'596'801));
    EXPECT_EQ(DateTime::TryFromUnixTimeSeconds(253'402'300'799), Utc(9999, 12, 31, 23, 59, 59));
    // The first second of year 10000.
    EXPECT_FALSE(DateTime::TryFromUnixTimeSeconds(253'402'300'800));
    EXPECT_FALSE(DateTime::TryFromUnixTimeMilliseconds(253'402'300'800'000));
    // Multiplying this by the ticks in a second would overflow int64_t, so the range has to be
    // settled before the conversion.
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(INT64_MAX), DateTime::MaxValue);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(INT64_MIN), DateTime::MinValue);
}

}  // namespace
