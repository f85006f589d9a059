#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game_state/records/TicketClock.h"
#include "game_state/util/StoredDate.h"
#include "platform/Log.h"
#include "platform/time/Time.h"
#include "platform/time/TimeSpan.h"
#include "tests/support/EngineFixture.h"

namespace campz::test {
namespace {

using platform::DateTime;
using platform::TimeSpan;

class TicketClockTest : public EngineFixture {
protected:
    static DateTime Now() { return platform::Time::Now(); }
    static std::string Ago(double hours) { return StoredDate::LocalText(Now().AddHours(-hours)); }
    static double HoursBehind(const std::string& text) {
        const std::optional<DateTime> start = StoredDate::ParseLocal(text);
        return start ? (Now() - *start).TotalHours() : -1.0;
    }
};

TEST_F(TicketClockTest, WholeHoursRefillUpToFiveAndMoveTheStartByTheHoursGranted) {
    struct Case {
        int32_t count;
        double hoursAgo;
        int32_t countAfter;
        // Hours the stored start lies behind now afterwards; none: the text becomes "null".
        std::optional<double> behind;
    };
    const std::vector<Case> cases = {
        {2, 1.5, 3, 0.5},            // one whole hour of one and a half
        {2, 0.99, 2, 0.99},          // below an hour: nothing moves
        {2, 1.0, 3, 0.0},            // exactly an hour
        {3, 1.99, 4, 0.99},          // one below the cap
        {3, 2.0, 5, std::nullopt},   // reaching the cap
        {3, 2.17, 5, std::nullopt},  // past the cap: the rest of the time is dropped
        {0, 30.0, 5, std::nullopt},
        {2, 2.5, 4, 0.5},                   // two hours granted, half an hour to the next
        {4, 70.0 / 60.0, 5, std::nullopt},  // the last one, with ten minutes to spare
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " tickets, " << c.hoursAgo << " h ago");
        const std::string stored = Ago(c.hoursAgo);
        const TicketClock::Refill refill = TicketClock::Refresh(c.count, stored, Now());
        EXPECT_EQ(refill.countTicket, c.countAfter);
        EXPECT_NEAR(refill.secondsLeft, c.behind ? 3600.0 * (1.0 - *c.behind) : 0.0, 1e-3);
        if (c.behind) {
            EXPECT_NEAR(HoursBehind(refill.storedText), *c.behind, 1e-6);
            // At once again: nothing changes.
            const TicketClock::Refill again =
                TicketClock::Refresh(refill.countTicket, refill.storedText, Now());
            EXPECT_EQ(again.countTicket, refill.countTicket);
            EXPECT_EQ(again.storedText, refill.storedText);
        } else {
            EXPECT_EQ(refill.storedText, "null");
        }
    }
}

TEST_F(TicketClockTest, FullTicketsChangeNothingAndNullOrAnUnreadableTextFillsAtOnce) {
    const TicketClock::Refill full = TicketClock::Refresh(5, "null", Now());
    EXPECT_EQ(full.countTicket, 5);
    EXPECT_EQ(full.storedText, "null");

    for (const std::string text : {"null", "garbage", "empty", ""}) {
        SCOPED_TRACE(text);
        const platform::LogCapture log;
        const TicketClock::Refill refill = TicketClock::Refresh(1, text, Now());
        EXPECT_EQ(refill.countTicket, 5);
        EXPECT_EQ(refill.storedText, "null");
        EXPECT_EQ(log.Texts(platform::LogLevel::Warning).size(), text == "null" ? 0u : 1u);
    }
}

// The clock set back: the hours come out negative, which would take tickets away.
TEST_F(TicketClockTest, AClockSetBackGainsNothingKeepsTheStartAndShowsAtMostAnHour) {
    const std::string ahead = Ago(-3.5);
    const TicketClock::Refill refill = TicketClock::Refresh(2, ahead, Now());
    EXPECT_EQ(refill.countTicket, 2);
    EXPECT_EQ(refill.storedText, ahead);
    EXPECT_DOUBLE_EQ(refill.secondsLeft, 3600.0);

    // Less than an hour back is no whole hour either way.
    const std::string justAhead = Ago(-0.5);
    EXPECT_EQ(TicketClock::Refresh(2, justAhead, Now()).storedText, justAhead);

    // A count out of range from elsewhere comes back within 0 to 5.
    EXPECT_EQ(TicketClock::Refresh(-4, ahead, Now()).countTicket, 0);
    EXPECT_EQ(TicketClock::Refresh(-4, Ago(1.0), Now()).countTicket, 0);
    const TicketClock::Refill above = TicketClock::Refresh(9, Ago(0.5), Now());
    EXPECT_EQ(above.countTicket, 5);
    EXPECT_EQ(above.storedText, "null");
    EXPECT_EQ(above.secondsLeft, 0.0);

    // The countdown of a start ahead of now holds at an hour and gains nothing.
    const TicketClock::Step step = TicketClock::Tick(2, Now().AddHours(0.5), Now());
    EXPECT_FALSE(step.gained);
    EXPECT_DOUBLE_EQ(step.secondsLeft, 3600.0);
}

TEST_F(TicketClockTest, TheCountdownGainsOneTicketAtZeroAndReadsAsTwoDigitMinutesAndSeconds) {
    const DateTime start = Now().AddHours(-1.0);
    const TicketClock::Step next = TicketClock::Tick(3, start, Now());
    EXPECT_TRUE(next.gained);
    EXPECT_FALSE(next.full);
    EXPECT_EQ(next.countTicket, 4);
    EXPECT_EQ(next.start, start.AddHours(1.0));
    EXPECT_DOUBLE_EQ(next.secondsLeft, 3600.0);
    const TicketClock::Step last = TicketClock::Tick(4, start, Now());
    EXPECT_TRUE(last.gained);
    EXPECT_TRUE(last.full);
    EXPECT_EQ(last.countTicket, 5);
    EXPECT_EQ(last.secondsLeft, 0.0);
    const TicketClock::Step running = TicketClock::Tick(1, Now().AddHours(-0.25), Now());
    EXPECT_FALSE(running.gained);
    EXPECT_NEAR(running.secondsLeft, 2700.0, 1e-6);

    const std::vector<std::pair<double, std::string>> texts = {
        {3600.0, "60:00"}, {1800.0, "30:00"}, {65.9, "01:05"}, {9.0, "00:09"}, {0.0, "00:00"}};
    for (const auto& [seconds, text] : texts) {
        EXPECT_EQ(TicketClock::CountdownText(seconds), text) << seconds;
    }
}

}  // namespace
}  // namespace campz::test
