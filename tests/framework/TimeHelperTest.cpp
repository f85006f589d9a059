/*
 * Pins the text, difference and splitting helpers of TimeHelper to exact results. The fixture
 * tests set the wall clock and the local zone first, because a text without an offset takes its
 * meaning from the device zone; the plain tests depend on neither. Failing inputs are checked down
 * to the full message, so a change of wording in TimeHelper must be made here too.
 */
#include "framework/TimeHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <tuple>

#include "platform/time/TimeZone.h"
#include "tests/support/EngineFixture.h"

namespace {

using OrvaneLib::FailureKind;
using OrvaneLib::TimeHelper;
using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;

class TimeHelperTexts : public campz::test::EngineFixture {
protected:
    // 01:02:03 UTC is 10:02:03 in the nine-hour zone set here. The parse cases use this pair, so a
    // change to either line alters what they expect.
    TimeHelperTexts() {
        clock().SetUtcNow(DateTime(2026, 3, 14, 1, 2, 3, 456, DateTimeKind::Utc));
        clock().SetLocalZone(std::make_unique<platform::FixedTimeZone>(TimeSpan(9, 0, 0)));
    }
};

TEST_F(TimeHelperTexts, UtcNowCarriesMillisecondsAndAZeroOffset) {
    EXPECT_EQ(TimeHelper::GetUtcNowDateTime(), "2026-03-14 01:02:03.456 GMT+00:00");
}

TEST_F(TimeHelperTexts, ParsesZonedTextsAsWrittenAndOthersInTheDeviceZone) {
    struct Case {
        const char* text;
        DateTime utc;
        TimeSpan offset;
    };
    // In the second case the local time is behind UTC, so the offset is subtracted: 01:02:03 +
    // 5:30 = 06:32:03 UTC. The third has no zone and takes the device's: 10:02:03 - 9:00 =
    // 01:02:03 UTC, with the nine hours reported as its offset.
    const Case cases[] = {
        {"2026-03-14 10:02:03.456 GMT+09:00", DateTime(2026, 3, 14, 1, 2, 3, 456, DateTimeKind::Utc),
         TimeSpan(9, 0, 0)},
        {"2026-03-14 01:02:03.000 GMT-05:30", DateTime(2026, 3, 14, 6, 32, 3, 0, DateTimeKind::Utc),
         -TimeSpan(5, 30, 0)},
        {"2026-03-14 10:02:03", DateTime(2026, 3, 14, 1, 2, 3, 0, DateTimeKind::Utc), TimeSpan(9, 0, 0)},
    };
    for (const Case& c : cases) {
        const auto parsed = TimeHelper::ParseFlexibleDateTime(c.text);
        ASSERT_TRUE(parsed.ok()) << c.text;
        EXPECT_EQ(parsed.value().UtcDateTime(), c.utc) << c.text;
        EXPECT_EQ(parsed.value().offset, c.offset) << c.text;
    }
}

TEST_F(TimeHelperTexts, TextThatDoesNotParseFailsWithTheKoreanMessage) {
    // Rejected in turn: no text, no time, a T separator, a zone without milliseconds, a day
    // February does not have, and a first day of year 1 whose UTC moment would fall nine hours
    // before that year.
    for (const char* text : {"", "2026-03-14", "2026-03-14T10:02:03", "2026-03-14 10:02:03 GMT+09:00",
                             "2026-02-30 00:00:00", "0001-01-01 00:00:00.000 GMT+09:00"}) {
        const auto parsed = TimeHelper::ParseFlexibleDateTime(text);
        ASSERT_FALSE(parsed.ok()) << text;
        EXPECT_EQ(parsed.failure().kind, FailureKind::Format);
        EXPECT_EQ(parsed.failure().message,
                  std::string("날짜 문자열 '") + text + "'을(를) 파싱할 수 없습니다.");
        // The detail must be present, but its wording is left open.
        EXPECT_FALSE(parsed.failure().detail.empty());
    }
}

TEST_F(TimeHelperTexts, DifferencesAreWholeUnitsInEitherOrder) {
    const std::string earlier = "2026-03-14 00:00:00";
    const std::string later = "2026-03-15 12:00:00";
    // Both orders must give the same positive counts, so the sign of the difference is dropped.
    for (const auto& [a, b] : {std::pair{earlier, later}, std::pair{later, earlier}}) {
        // 36 hours are a day and a half; the half is cut off, not rounded up.
        EXPECT_EQ(TimeHelper::GetDaysDifferenceAsInt(a, b).value(), 1);
        EXPECT_EQ(TimeHelper::GetHoursDifferenceAsInt(a, b).value(), 36);
        EXPECT_EQ(TimeHelper::GetMinutesDifferenceAsInt(a, b).value(), 36 * 60);
        EXPECT_EQ(TimeHelper::GetSecondsDifferenceAsInt(a, b).value(), 36 * 3600);
    }
    // One instant written in two zones: no difference.
    EXPECT_EQ(
        TimeHelper::GetSecondsDifferenceAsInt("2026-03-14 09:00:00", "2026-03-14 00:00:00.000 GMT+00:00")
            .value(),
        0);
    // Seconds over a few thousand years do not fit an int; the count stops at its maximum.
    EXPECT_EQ(TimeHelper::GetSecondsDifferenceAsInt("0100-01-01 00:00:00", "9000-01-01 00:00:00").value(),
              std::numeric_limits<std::int32_t>::max());
}

TEST_F(TimeHelperTexts, DifferenceOfATextThatDoesNotParseFails) {
    const auto difference = TimeHelper::GetDaysDifferenceAsInt("2026-03-14 00:00:00", "yesterday");
    ASSERT_FALSE(difference.ok());
    // The failure names the text that could not be read, here the second argument.
    EXPECT_EQ(difference.failure().message, "날짜 문자열 'yesterday'을(를) 파싱할 수 없습니다.");
}

TEST(TimeHelper, UtcStringToUnixTimestamp) {
    struct Case {
        const char* text;
        std::int64_t seconds;
    };
    // A text without a zone counts as UTC here, not as device time. 09:00 at +09:00 is midnight
    // UTC, hence 0. Fractions are dropped, so .9 stays in second 1714555800, and times before 1970
    // are negative.
    const Case cases[] = {
        {"1970-01-01T00:00:00Z", 0},
        {"1970-01-01 00:00:00", 0},
        {"1970-01-01T09:00:00+09:00", 0},
        {"1970-01-01T00:00:00", 0},
        {"2024-05-01T09:30:00.1234567Z", 1714555800},
        {"2024-05-01T09:30:00.9Z", 1714555800},
        {"1969-12-31T23:59:59Z", -1},
    };
    for (const Case& c : cases) {
        const auto seconds = TimeHelper::UtcStringToUnixTimestamp(c.text);
        ASSERT_TRUE(seconds.ok()) << c.text;
        EXPECT_EQ(seconds.value(), c.seconds) << c.text;
    }
    for (const char* text : {"", "1970-01-01", "1970-01-01T00:00", "01/01/1970 00:00:00"}) {
        const auto seconds = TimeHelper::UtcStringToUnixTimestamp(text);
        ASSERT_FALSE(seconds.ok()) << text;
        EXPECT_EQ(seconds.failure().message, std::string("Invalid UTC date string: ") + text);
    }
}

TEST(TimeHelper, SplitTimeTruncatesEachPartTowardZero) {
    using Split = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>;
    // 90061 = 86400 + 3600 + 60 + 1, one of each unit in the order days, hours, minutes, seconds.
    EXPECT_EQ(TimeHelper::_GetSplitTime(90061), (Split{1, 1, 1, 1}));
    EXPECT_EQ(TimeHelper::_GetSplitTime(0), (Split{0, 0, 0, 0}));
    EXPECT_EQ(TimeHelper::_GetSplitTime(86399), (Split{0, 23, 59, 59}));
    // The sign goes to each part. Rounding down instead would give -2 days and positive
    // remainders.
    EXPECT_EQ(TimeHelper::_GetSplitTime(-90061), (Split{-1, -1, -1, -1}));
}

}  // namespace
