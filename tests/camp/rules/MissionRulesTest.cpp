/*
 * Checks the arithmetic behind mission rows and boost timers without any fixture, since the rules
 * are plain functions of their arguments. Counts decide a row's state, the states decide the
 * display order, and the remaining seconds decide both the countdown text and the delay until its
 * next update.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "camp/rules/BoostCountdown.h"
#include "camp/rules/MissionRules.h"

namespace {

using R = MissionRules;
using S = ItemState;

// Progress is the counter less its value at the draw: 420 - 250 = 170, while 600 - 250 = 350 is
// capped at 300. A completed row shows its full target whatever the counter says. In the last case
// the difference does not fit 32 bits, so it must be taken in a wider type before capping.
TEST(MissionRulesTest, ADailyRowCountsFromItsDrawCappedAtItsTargetAndIsClaimableOnceMet) {
    struct Case {
        int counter;
        int start;
        int target;
        bool complete;
        int count;
        ItemState state;
    };
    const Case cases[] = {
        {420, 250, 300, false, 170, S::disable},          {600, 250, 300, false, 300, S::enable},
        {550, 250, 300, false, 300, S::enable},           {5, 250, 300, true, 300, S::finish},
        {INT32_MAX, INT32_MIN, 10, false, 10, S::enable},
    };
    for (const Case& c : cases) {
        const int count = R::DailyCount(c.counter, c.start, c.target, c.complete);
        EXPECT_EQ(count, c.count) << c.counter << " from " << c.start;
        EXPECT_EQ(R::DailyState(count, c.target, c.complete), c.state) << c.counter << " from " << c.start;
    }
    EXPECT_EQ(R::Progress(170, 300), "170/300");
}

TEST(MissionRulesTest, ALevelledRowIsClaimableAtItsTargetAndFinishedPastItsLastLevel) {
    EXPECT_EQ(R::LevelledState(2, 3, 0), S::disable);
    EXPECT_EQ(R::LevelledState(3, 3, 0), S::enable);
    EXPECT_EQ(R::LevelledState(900, 3, 4), S::enable);
    // Past the last level the count no longer matters, so even zero progress gives finish.
    EXPECT_EQ(R::LevelledState(0, 3, R::kMaxLevel), S::finish);
    EXPECT_FLOAT_EQ(R::Fill(5, 10), 0.5f);
    EXPECT_FLOAT_EQ(R::Fill(50, 10), 1.f);
    // A target of zero gives a full bar instead of a division by zero.
    EXPECT_FLOAT_EQ(R::Fill(0, 0), 1.f);
}

// The result lists the old row indexes in their new order, and rows with the same state keep their
// relative order. An empty optional tells the caller to leave the rows alone. A finished row is
// enough for an order to be returned, even when it is 0, 1 and moves nothing.
TEST(MissionRulesTest, TheOrderIsClaimableRunningFinishedAndStaysWhenNothingIsClaimableOrFinished) {
    EXPECT_EQ(R::Order({S::disable, S::disable, S::disable}), std::nullopt);
    EXPECT_EQ(R::Order({}), std::nullopt);
    const std::optional<std::vector<std::size_t>> order =
        R::Order({S::finish, S::disable, S::enable, S::disable, S::enable, S::finish});
    EXPECT_EQ(order, (std::vector<std::size_t>{2, 4, 1, 3, 0, 5}));
    EXPECT_EQ(R::Order({S::disable, S::finish}), (std::vector<std::size_t>{0, 1}));
}

// Minutes run past 60 without turning into hours, so 7500 s reads 125:00. Fractions of a second
// are cut: 65.5 s is 01:05.
TEST(BoostCountdownTest, TheExperienceCountdownShowsUnwrappedMinutesAndSeconds) {
    EXPECT_EQ(BoostCountdown::Minutes(90.), "01:30");
    EXPECT_EQ(BoostCountdown::Minutes(65.5), "01:05");
    EXPECT_EQ(BoostCountdown::Minutes(1200.), "20:00");
    EXPECT_EQ(BoostCountdown::Minutes(7500.), "125:00");
    EXPECT_EQ(BoostCountdown::Minutes(0.4), "00:00");
}

TEST(BoostCountdownTest, TheBulletCountdownShowsItsTwoLargestUnitsAndTicksAsOftenAsTheyChange) {
    struct Case {
        double left;
        const char* text;
        float delay;
    };
    // The cases sit on both sides of 60 s, one hour and one day, where the units and the delay
    // change together. Smaller units are dropped, not rounded: 5 h 7 min 59 s shows 5 hours 7
    // minutes, and just under seven days still shows 6 days 23 hours.
    const Case cases[] = {
        {0., "0초", 0.1f},
        {17.9, "17초", 0.1f},
        {59.99, "59초", 0.1f},
        {60., "1분", 0.5f},
        {42 * 60 + 59.5, "42분", 0.5f},
        {3599.9, "59분", 0.5f},
        {3600., "1시간0분", 30.f},
        {5 * 3600 + 7 * 60 + 59, "5시간7분", 30.f},
        {86'399.9, "23시간59분", 30.f},
        {86'400., "1일0시간", 3600.f},
        {7 * 86'400 - 0.02, "6일23시간", 3600.f},
        {7 * 86'400., "7일0시간", 3600.f},
    };
    for (const Case& c : cases) {
        const BoostCountdown::Band band = BoostCountdown::Bullet(c.left);
        EXPECT_EQ(band.text, c.text) << c.left;
        EXPECT_FLOAT_EQ(band.delay, c.delay) << c.left;
    }
}

}  // namespace
