/*
 * Checks that wall-clock and real time follow the injected clock even without frames, while
 * unscaled frame time counts only the frames run.
 */
#include <gtest/gtest.h>

#include "platform/time/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;

class Clocks : public campz::test::EngineFixture {};

TEST_F(Clocks, WallClockFollowsRealTimeAndTheInjectedZone) {
    clock().SetUtcNow(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    clock().SetLocalZone(std::make_unique<platform::FixedTimeZone>(TimeSpan(9, 0, 0)));
    engine().RunFrames(60);
    clock().Advance(9'000'000'000);  // real time moves without frames, as while blocked on a read
    // Sixty frames take 1.00000002 seconds and the jump adds nine. The extra 20 nanoseconds are
    // less than one 100-nanosecond tick, so exactly ten seconds show.
    EXPECT_EQ(platform::Time::UtcNow(), DateTime(2024, 1, 1, 0, 0, 10, 0, DateTimeKind::Utc));
    const DateTime local = platform::Time::Now();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Hour(), 9);
    EXPECT_DOUBLE_EQ(platform::Time::realtimeSinceStartup(), 10.00000002);
    EXPECT_DOUBLE_EQ(platform::Time::unscaledTime(), 1.00000002) << "frame time ignores the jump";
}

}  // namespace
