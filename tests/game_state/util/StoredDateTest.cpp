/*
 * Checks the two text forms of a stored date, a marked local code and plain UTC ticks, with the
 * word "empty" standing for no date. The first tests format and parse directly; the last goes
 * through preference keys, which hold the same texts. The clock stands at kNewYearTicks, and a
 * fixed zone makes local and UTC readings differ.
 */
#include "game_state/util/StoredDate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/time/Time.h"
#include "platform/time/TimeZone.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;

// 2026-01-01T00:00:00Z in ticks.
constexpr int64_t kNewYearTicks = 639'028'224'000'000'000;

class StoredDates : public campz::test::EngineFixture {
protected:
    // A fixed offset keeps the expected hours independent of the zone of the machine that runs the
    // tests.
    StoredDates() { clock().SetLocalZone(std::make_unique<platform::FixedTimeZone>(TimeSpan::FromHours(9))); }
};

TEST_F(StoredDates, ALocalTimeIsTheInstantsTicksWithTheLocalMarkAndReadsBackAsLocalTime) {
    const DateTime now = platform::Time::Now();  // 09:00 local in a +9 zone
    const std::string text = StoredDate::LocalText(now);
    // Read as a signed number this is 639028224000000000 - 9223372036854775808. The ticks are
    // those of the UTC instant, not of 09:00 local time.
    EXPECT_EQ(text, "-8584343812854775808");  // kNewYearTicks with bit 63 set
    const auto back = StoredDate::ParseLocal(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, now);
    EXPECT_EQ(back->Kind(), DateTimeKind::Local);
    // The UTC reading of the same instant writes the same code.
    EXPECT_EQ(StoredDate::LocalText(platform::Time::UtcNow()), text);

    // Read on a device that moved to another zone, it is the same instant in that zone's local time.
    clock().SetLocalZone(std::make_unique<platform::FixedTimeZone>(TimeSpan::FromHours(-5)));
    const auto moved = StoredDate::ParseLocal(text);
    ASSERT_TRUE(moved);
    // 00:00 UTC less five hours is 19:00 on 31 December.
    EXPECT_EQ(moved->Hour(), 19);
    EXPECT_EQ(moved->Day(), 31);
}

TEST_F(StoredDates, TheSafeBoxsUtcFormIsThePlainTicksWithoutAnyMark) {
    const DateTime utc = platform::Time::UtcNow();
    EXPECT_EQ(StoredDate::UtcText(utc), std::to_string(kNewYearTicks));
    EXPECT_EQ(StoredDate::UtcText(platform::Time::Now()), std::to_string(kNewYearTicks));
    const auto back = StoredDate::ParseUtc(std::to_string(kNewYearTicks));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, utc);
    EXPECT_EQ(back->Kind(), DateTimeKind::Utc);
}

TEST_F(StoredDates, EmptyIsNoDateAndGarbageReadsAsNoneWithAWarning) {
    EXPECT_EQ(StoredDate::LocalText(std::nullopt), "empty");
    EXPECT_EQ(StoredDate::UtcText(std::nullopt), "empty");
    {
        // "empty" and a missing key are ordinary states, so they must give no date without a
        // warning.
        platform::LogCapture log;
        EXPECT_FALSE(StoredDate::ParseLocal("empty"));
        EXPECT_FALSE(StoredDate::ParseUtc("empty"));
        EXPECT_FALSE(StoredDate::GetLocal("startTime_missing"));
        EXPECT_TRUE(log.Texts(platform::LogLevel::Warning).empty());
    }
    // The last two lie one beyond each end of the signed 64-bit range; the others are not written
    // as plain whole numbers.
    const char* const garbage[] = {
        "", "abc", "12x", " 5", "+5", "1.5", "9223372036854775808", "-9223372036854775809"};
    for (const char* text : garbage) {
        // A new capture for each text keeps the count at two, one warning from each parser.
        platform::LogCapture log;
        EXPECT_FALSE(StoredDate::ParseLocal(text)) << text;
        EXPECT_FALSE(StoredDate::ParseUtc(text)) << text;
        EXPECT_EQ(log.Texts(platform::LogLevel::Warning).size(), 2u) << text;
    }
    // Whole numbers that are no date of their form: a local code past the last date, ticks past it, a
    // marked code where plain ticks belong.
    platform::LogCapture log;
    // Without bit 63 this is 4000000000000000000 ticks, more than the last date's
    // 3155378975999999999.
    EXPECT_FALSE(StoredDate::ParseLocal("-5223372036854775808"));
    // Exactly one tick past the last date.
    EXPECT_FALSE(StoredDate::ParseUtc("3155378976000000000"));
    EXPECT_FALSE(StoredDate::ParseUtc("-8584343812854775808"));
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning).size(), 3u);
}

TEST_F(StoredDates, APreferenceKeyHoldsTheTextOfItsForm) {
    platform::Preferences& preferences = engine().preferences();
    const DateTime end = platform::Time::Now().AddMinutes(90);
    StoredDate::SetLocal("startTime_Dispatch", end);
    EXPECT_EQ(preferences.GetString("startTime_Dispatch"), StoredDate::LocalText(end));
    EXPECT_EQ(StoredDate::GetLocal("startTime_Dispatch"), end);
    StoredDate::SetUtc("startTime_LocalPush", platform::Time::UtcNow());
    EXPECT_EQ(preferences.GetString("startTime_LocalPush"), std::to_string(kNewYearTicks));
    EXPECT_EQ(StoredDate::GetUtc("startTime_LocalPush"), platform::Time::UtcNow());
    // Setting no date leaves the word "empty" under the key, so the earlier end time cannot be
    // read back.
    StoredDate::SetLocal("startTime_Dispatch", std::nullopt);
    EXPECT_EQ(preferences.GetString("startTime_Dispatch"), "empty");

    preferences.SetString("startTime_Dispatch", "not a date");
    platform::LogCapture log;
    EXPECT_FALSE(StoredDate::GetLocal("startTime_Dispatch"));
    // The warning has to name the preference key, so that the bad entry can be found from the log.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "startTime_Dispatch"));
}

}  // namespace
