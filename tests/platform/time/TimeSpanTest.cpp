/*
 * Checks a span type to the exact tick: how it splits into signed parts, how factories taking a
 * double round, and how results beyond the range are clamped. Expected values are integer products
 * with TicksPerMillisecond, so the literals don't depend on the tick size. The tests share no
 * state and can run in any order.
 */
#include "platform/time/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using platform::TimeSpan;

TEST(TimeSpan, WholeComponentsAndTotalsCarryTheSign) {
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Ticks(), ((((1 * 24 + 2) * 60 + 3) * 60 + 4) * 1000 + 5) * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 26.0 + 3.0 / 60 + 4.005 / 3600);

    const TimeSpan back = -TimeSpan(1, 30, 0);
    EXPECT_EQ(back.Hours(), -1);
    // Parts truncate toward zero: minus 90 minutes is -1 h and -30 min, not -2 h and +30 min.
    EXPECT_EQ(back.Minutes(), -30);
    EXPECT_EQ(back.TotalMinutes(), -90.0);
    EXPECT_EQ(back.Duration(), TimeSpan(1, 30, 0));
    // Whole multiples come out whole, so truncating a total never loses one.
    EXPECT_EQ(static_cast<int>(TimeSpan::FromHours(7).TotalHours()), 7);
    EXPECT_EQ(static_cast<int>(TimeSpan(3, 0, 0, 0).TotalDays()), 3);
}

TEST(TimeSpan, DoubleFactoriesRoundToTheNearestMillisecond) {
    struct Case {
        TimeSpan actual;
        int64_t expectedMilliseconds;
    };
    const Case cases[] = {
        {TimeSpan::FromMilliseconds(1.5), 2},   {TimeSpan::FromMilliseconds(-1.5), -2},
        {TimeSpan::FromMilliseconds(0.49), 0},  {TimeSpan::FromSeconds(2.25), 2250},
        {TimeSpan::FromMinutes(-0.5), -30'000}, {TimeSpan::FromHours(1.0 / 3), 1'200'000},
        {TimeSpan::FromDays(0.5), 43'200'000},  {TimeSpan::FromDays(std::nan("")), 0},
    };
    for (const Case& c : cases) {
        // Comparing ticks also catches a leftover fraction of a millisecond. Halves round away
        // from zero, and NaN becomes zero.
        EXPECT_EQ(c.actual.Ticks(), c.expectedMilliseconds * TimeSpan::TicksPerMillisecond)
            << c.expectedMilliseconds;
    }
}

TEST(TimeSpan, OverflowSaturatesInsteadOfWrapping) {
    const TimeSpan tick(1);
    EXPECT_EQ(TimeSpan::MaxValue + tick, TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::MinValue - tick, TimeSpan::MinValue);
    EXPECT_EQ(TimeSpan::MinValue + -tick, TimeSpan::MinValue);
    // A two's complement minimum has no positive counterpart, so negation has to clamp; Duration()
    // meets the same edge.
    EXPECT_EQ(-TimeSpan::MinValue, TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::MinValue.Duration(), TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::FromSeconds(-std::numeric_limits<double>::infinity()), TimeSpan::MinValue);
    // About 2.1 billion days fits the int parameter but not a span, so the constructor clamps too.
    EXPECT_EQ(TimeSpan(std::numeric_limits<int32_t>::max(), 0, 0, 0), TimeSpan::MaxValue);
}

TEST(TimeSpan, ArithmeticAndOrdering) {
    TimeSpan span = TimeSpan::FromMinutes(90);
    span -= TimeSpan(0, 30, 0);
    EXPECT_EQ(span, TimeSpan::FromHours(1));
    span += TimeSpan::FromSeconds(1);
    EXPECT_GT(span, TimeSpan::FromHours(1));
    EXPECT_LT(-span, TimeSpan::Zero);
    EXPECT_EQ(span - span, TimeSpan::Zero);
}

}  // namespace
