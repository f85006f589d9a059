/*
 * Checks the safe box of MgrTime: drawing its code and reward, the hour in which it is open, and
 * its loading at start-up. Opening a box successfully schedules the next one at a full UTC hour
 * and writes hour, code and reward to the preferences. CheckSafeBox() and GetLeftTime() then
 * measure the clock against that hour, and InitSafeBox() decides from the stored values whether to
 * keep the box or draw a new one. The random source is scripted, so queued values must be in the
 * order in which MgrTime draws them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game_state/time/MgrTime.h"
#include "game_state/util/StoredDate.h"
#include "game_state/world/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Localization.h"
#include "tests/game_state/GameStateFixture.h"

namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;

const DateTime kAt2340(2026, 3, 10, 23, 40, 0, DateTimeKind::Utc);
const DateTime kMidnight(2026, 3, 11, 0, 0, 0, DateTimeKind::Utc);

// The Korean text itself is the key for the lookup, so expected names go through the same
// translation as the names under test.
std::string Translated(std::string_view term) {
    return platform::Localization::Current().Translate(term);
}

class SafeBox : public campz::test::GameStateFixture {
protected:
    SafeBox() { clock().SetUtcNow(kAt2340); }

    MgrTime& time() { return *MgrTime::Instance(); }
    platform::Preferences& prefs() { return engine().preferences(); }
    void At(DateTime utc) { clock().SetUtcNow(utc); }
};

// The code is drawn first from 0 to 9999, then a number from 0 to 999 picks the reward: below 850
// gives reward 0, 850 to 969 gives 1, and 970 or more gives 2. That is 85, 12 and 3 percent.
TEST_F(SafeBox, ASuccessfulOpeningSchedulesTheNextFullUtcHourAndDrawsTheCodeAndTheReward) {
    // (code drawn, reward draw, reward)
    const std::vector<std::tuple<int32_t, int32_t, int32_t>> cases = {
        {0, 0, 0}, {9999, 849, 0}, {42, 850, 1}, {7, 969, 1}, {7, 970, 2}, {7, 999, 2},
    };
    const std::vector<std::string> names = {Translated("강화 총알 30발"), Translated("강화 총알 50발"),
                                            Translated("강화 총알 100발")};
    for (const auto& [code, draw, reward] : cases) {
        SCOPED_TRACE(draw);
        // Drops the bounds recorded in the previous round, so the list below holds this round's
        // two draws.
        random->ClearBounds();
        random->QueueRangeInt({code, draw});
        time().SetSafeBoxPassward();
        EXPECT_EQ(random->intBounds, (std::vector<std::pair<int32_t, int32_t>>{{0, 10000}, {0, 1000}}));
        EXPECT_EQ(time().safeBox_Passward, code);
        EXPECT_EQ(time().safeBox_itemIndex, reward);
        EXPECT_EQ(time().safeBox_itemName, names[reward]);
        EXPECT_EQ(prefs().GetInt("safeBox_Passward"), code);
        EXPECT_EQ(prefs().GetInt("safeBox_itemIndex"), reward);
    }
    // 23:40 rolls over into the next day; stored as the plain UTC ticks.
    EXPECT_EQ(time().startTime_LocalPush, kMidnight);
    EXPECT_EQ(prefs().GetString("startTime_LocalPush"), std::to_string(kMidnight.Ticks()));

    At(DateTime(2026, 3, 11, 5, 0, 0, DateTimeKind::Utc));  // on the hour: the next one
    // A time exactly on the hour does not count as the next one: 05:00 leads to 06:00.
    time().SetSafeBoxPassward();
    EXPECT_EQ(time().startTime_LocalPush, DateTime(2026, 3, 11, 6, 0, 0, DateTimeKind::Utc));
}

// Both ends of the hour belong to it, so the box is open at 0 s and at 3600 s. The time left is
// 3600 minus the seconds past the start, which gives 3601 one second early and -1 one second late.
TEST_F(SafeBox, TheBoxIsOpenForOneHourFromItsStartAndElseOnlyForAnUnopenedServerBox) {
    time().startTime_LocalPush = kMidnight;
    // (seconds past the start, open, seconds left)
    const std::vector<std::tuple<int32_t, bool, int32_t>> cases = {
        {-1, false, 3601}, {0, true, 3600}, {600, true, 3000}, {3600, true, 0}, {3601, false, -1},
    };
    for (const auto& [past, open, left] : cases) {
        SCOPED_TRACE(past);
        At(kMidnight + TimeSpan::FromSeconds(past));
        EXPECT_EQ(time().CheckSafeBox(), open);
        EXPECT_EQ(time().bEnableSafeBox, open);
        EXPECT_EQ(time().GetLeftTime(), left);
    }
    At(kMidnight + TimeSpan::FromSeconds(600) + TimeSpan::FromMilliseconds(999));
    // The cut applies to the elapsed time: 600.999 s becomes 600, and 3600 - 600 = 3000. Cutting
    // the remainder of 2999.001 s would give 2999.
    EXPECT_EQ(time().GetLeftTime(), 3000);  // truncated towards zero

    At(kMidnight - TimeSpan::FromHours(2));
    // The server box makes the check succeed outside the hour, but bEnableSafeBox keeps describing
    // the hourly box. Once "bServerSafeBox" is 1, the server box no longer counts.
    time().bEnableSafeBox_Server = true;
    EXPECT_TRUE(time().CheckSafeBox());
    EXPECT_FALSE(time().bEnableSafeBox);
    prefs().SetInt("bServerSafeBox", 1);
    EXPECT_FALSE(time().CheckSafeBox());

    // No hour scheduled yet: closed.
    time().startTime_LocalPush.reset();
    time().bEnableSafeBox_Server = false;
    EXPECT_FALSE(time().CheckSafeBox());
    EXPECT_EQ(time().GetLeftTime(), 0);
}

TEST_F(SafeBox, BothBoxesStartWithTheSameFixedFourDigitCode) {
    EXPECT_EQ(time().safeBox_Passward, time().safeBox_Passward_Server);
    // The starting code has no leading zero, whereas a drawn one may be as small as 0.
    EXPECT_GE(time().safeBox_Passward, 1000);
    EXPECT_LE(time().safeBox_Passward, 9999);
    EXPECT_EQ(time().safeBox_itemName, "아이템명");
}

struct InitCase {
    std::string name;
    int32_t groupLevel;
    bool firstOpened;
    // The stored hour, as an offset from now; none for "empty".
    std::optional<TimeSpan> hourFromNow;
    int32_t storedCode;
    bool open;
    bool rescheduled;
};

// Below group level 5 nothing is loaded. From level 5 on, a first box that was not opened yet is
// open at once; after that the stored hour decides, and a missing or finished hour brings a new
// draw.
TEST_F(SafeBox, LoadingTheBoxFollowsTheGroupLevelTheFirstBoxAndTheStoredHour) {
    const std::vector<InitCase> cases = {
        {"group below level 5", 4, true, TimeSpan::Zero, 1111, false, false},
        {"first box never opened, no code yet", 5, false, std::nullopt, -1, true, false},
        {"first box never opened, its code kept", 5, false, std::nullopt, 1111, true, false},
        {"no hour stored", 5, true, std::nullopt, 1111, false, true},
        {"hour not begun", 5, true, TimeSpan::FromSeconds(1), 1111, false, false},
        {"hour begun", 5, true, TimeSpan::Zero, 1111, true, false},
        {"hour ending", 5, true, -TimeSpan::FromHours(1), 1111, true, false},
        {"hour over", 5, true, -TimeSpan::FromHours(1) - TimeSpan::FromSeconds(1), 1111, false, true},
    };
    for (const InitCase& c : cases) {
        SCOPED_TRACE(c.name);
        At(kAt2340);
        world().groupInfo.Level(c.groupLevel);
        prefs().SetInt("bFirstSafeBox", c.firstOpened ? 1 : 0);
        prefs().SetInt("safeBox_itemIndex", 1);
        prefs().SetInt("safeBox_Passward", c.storedCode);
        const std::optional<DateTime> hour =
            c.hourFromNow ? std::optional<DateTime>(kAt2340 + *c.hourFromNow) : std::nullopt;
        StoredDate::SetUtc("startTime_LocalPush", hour);
        time().startTime_LocalPush.reset();
        time().safeBox_Passward = MgrTime::kDefaultSafeBoxPassward;
        // Starts as open, so the cases that expect a closed box prove that InitSafeBox() writes
        // the flag.
        time().bEnableSafeBox = true;
        // 4321 serves as the code and 0 as the reward draw in the cases that draw.
        random->QueueRangeInt({4321, 0});

        time().InitSafeBox();
        EXPECT_EQ(time().bEnableSafeBox, c.open);
        if (c.groupLevel < 5) {
            EXPECT_EQ(time().safeBox_Passward, MgrTime::kDefaultSafeBoxPassward);
            EXPECT_FALSE(time().startTime_LocalPush);
        } else if (!c.firstOpened) {
            // The first box has a fixed reward: the index 1 stored above is overwritten with 2,
            // without regard to the queued 0.
            EXPECT_EQ(time().safeBox_itemIndex, 2);
            EXPECT_EQ(time().safeBox_itemName, Translated("강화 총알 100발"));
            EXPECT_EQ(prefs().GetInt("safeBox_itemIndex"), 2);
            const int32_t code = c.storedCode == -1 ? 4321 : c.storedCode;
            EXPECT_EQ(time().safeBox_Passward, code);
            EXPECT_EQ(prefs().GetInt("safeBox_Passward"), code);
            EXPECT_EQ(time().startTime_LocalPush, kAt2340);
            EXPECT_EQ(prefs().GetString("startTime_LocalPush"), "empty");  // in memory only
        } else if (c.rescheduled) {
            // The new box begins at midnight, 20 minutes ahead, which is why these cases end up
            // closed. The stored code 1111 is replaced by the drawn one.
            EXPECT_EQ(time().startTime_LocalPush, kMidnight);
            EXPECT_EQ(time().safeBox_Passward, 4321);
            EXPECT_EQ(time().safeBox_itemIndex, 0);
        } else {
            EXPECT_EQ(time().startTime_LocalPush, hour);
            EXPECT_EQ(time().safeBox_Passward, 1111);
            EXPECT_EQ(time().safeBox_itemIndex, 1);
            EXPECT_EQ(time().safeBox_itemName, Translated("강화 총알 50발"));
        }
        // Uses up what the case did not draw, so the next case starts with its own 4321.
        while (random->pending() > 0) {
            random->RangeInt(0, 1);
        }
    }
}

}  // namespace
