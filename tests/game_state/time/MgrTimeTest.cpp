/*
 * Checks the two timed buffs of MgrTime, one for experience and one for bullets. Starting a buff
 * keeps its end in memory and in the preferences, and the CheckTime methods compare that end with
 * the clock. Those checks also change state: once the end is reached they clear the buff in both
 * places. The reload test writes preferences by hand, as a restart would find them, and expects
 * the SetData methods to resume or end the buff.
 */
#include "game_state/time/MgrTime.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game_state/util/StoredDate.h"
#include "platform/Engine.h"
#include "platform/time/Time.h"
#include "platform/time/TimeZone.h"
#include "tests/game_state/GameStateFixture.h"

namespace {

using platform::DateTime;
using platform::TimeSpan;

class Buffs : public campz::test::GameStateFixture {
protected:
    Buffs() { clock().SetLocalZone(std::make_unique<platform::FixedTimeZone>(TimeSpan::FromHours(9))); }

    MgrTime& time() { return *MgrTime::Instance(); }
    platform::Preferences& prefs() { return engine().preferences(); }
    // The local clock moved by the span.
    void Pass(TimeSpan span) { clock().SetUtcNow(platform::Time::UtcNow() + span); }
};

// The arguments are the multiplier 3 and the length of 20 minutes. With 1 s left the buff still
// runs, with exactly 0 s it is over.
TEST_F(Buffs, TheExperienceBuffRunsUntilItsEndSecondAndThenClearsItself) {
    const DateTime start = platform::Time::Now();
    time().StartExpBuff(3, 20);
    const DateTime end = start + TimeSpan::FromMinutes(20);
    EXPECT_EQ(time().effectExpBuff, 3);
    EXPECT_EQ(time().startTime_exp_buff, end);
    EXPECT_EQ(prefs().GetInt("effectExpBuff"), 3);
    EXPECT_EQ(prefs().GetString("startTime_exp_buff"), StoredDate::LocalText(end));

    Pass(TimeSpan::FromMinutes(20) - TimeSpan::FromSeconds(1));
    EXPECT_TRUE(time().CheckTime_ExpBuff());
    Pass(TimeSpan::FromSeconds(1));  // exactly 0 s left
    // This call does the clearing itself, so the checks after it must stay below it.
    EXPECT_FALSE(time().CheckTime_ExpBuff());
    EXPECT_EQ(time().effectExpBuff, 0);
    // The default of -1 tells a written 0 from a key that was removed.
    EXPECT_EQ(prefs().GetInt("effectExpBuff", -1), 0);
    EXPECT_EQ(prefs().GetString("startTime_exp_buff"), "empty");
    // Asking again with no end left is harmless and still answers false.
    EXPECT_FALSE(time().CheckTime_ExpBuff());
}

TEST_F(Buffs, TheBulletBuffRunsSevenDaysAndEndsAtItsEndSecond) {
    // Before a first start there is no end to compare with, and the answer is false.
    EXPECT_FALSE(time().CheckTime_BulletBuff());
    const DateTime start = platform::Time::Now();
    time().StartBulletBuff();
    const DateTime end = start + TimeSpan::FromDays(7);
    EXPECT_TRUE(time().bBulletBuff);
    EXPECT_EQ(time().startTime_bullet_buff, end);
    EXPECT_EQ(prefs().GetInt("bBulletBuff"), 1);
    EXPECT_EQ(prefs().GetString("startTime_bullet_buff"), StoredDate::LocalText(end));

    Pass(TimeSpan::FromDays(7) - TimeSpan::FromSeconds(1));
    EXPECT_TRUE(time().CheckTime_BulletBuff());
    Pass(TimeSpan::FromSeconds(1));
    EXPECT_FALSE(time().CheckTime_BulletBuff());
    EXPECT_FALSE(time().bBulletBuff);
    EXPECT_EQ(prefs().GetInt("bBulletBuff", -1), 0);
    EXPECT_EQ(prefs().GetString("startTime_bullet_buff"), "empty");
}

struct ReloadCase {
    std::string name;
    // The stored state: the experience multiplier (the bullet buff's flag when not 0) and the end's text,
    // none for a missing key; as an offset from now, or a text.
    int32_t stored;
    std::optional<TimeSpan> endFromNow;
    std::optional<std::string> endText;
    bool running;
};

// One row drives both buffs, which share the end text. The "running" row comes first and leaves
// both buffs on, so the "passed" row has to switch them off and can't succeed on their starting
// state.
TEST_F(Buffs, AtStartUpARunningBuffIsReloadedAndAPassedOrEmptyOneEnds) {
    const std::vector<ReloadCase> cases = {
        {"running", 2, TimeSpan::FromMinutes(5), std::nullopt, true},
        {"passed", 2, -TimeSpan::FromMinutes(5), std::nullopt, false},
        {"ending this second", 2, TimeSpan::Zero, std::nullopt, false},
        {"empty", 2, std::nullopt, std::string("empty"), false},
        {"a bad text", 2, std::nullopt, std::string("soon"), false},
    };
    for (const ReloadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A row needs either endFromNow or endText, since endText is dereferenced whenever the
        // offset is missing.
        const std::string text =
            c.endFromNow ? StoredDate::LocalText(platform::Time::Now() + *c.endFromNow) : *c.endText;
        prefs().SetInt("effectExpBuff", c.stored);
        prefs().SetString("startTime_exp_buff", text);
        prefs().SetInt("bBulletBuff", 1);
        prefs().SetString("startTime_bullet_buff", text);
        // Clears the ends in memory, so the values checked below must come from the preferences.
        time().startTime_exp_buff.reset();
        time().startTime_bullet_buff.reset();

        time().SetData_ExpBuff();
        time().SetData_BulletBuff();

        EXPECT_EQ(time().effectExpBuff, c.running ? c.stored : 0);
        EXPECT_EQ(time().bBulletBuff, c.running);
        EXPECT_EQ(time().CheckTime_ExpBuff(), c.running);
        EXPECT_EQ(time().CheckTime_BulletBuff(), c.running);
        const std::optional<DateTime> end =
            c.running ? std::optional<DateTime>(platform::Time::Now() + *c.endFromNow) : std::nullopt;
        // Equality holds because the clock has not moved since the text was written.
        EXPECT_EQ(time().startTime_exp_buff, end);
        EXPECT_EQ(time().startTime_bullet_buff, end);
        EXPECT_EQ(prefs().GetInt("effectExpBuff"), c.running ? c.stored : 0);
        EXPECT_EQ(prefs().GetInt("bBulletBuff"), c.running ? 1 : 0);
        // A resumed buff keeps its stored text, while an ended one gets "empty", even when the
        // text could not be read as a time.
        EXPECT_EQ(prefs().GetString("startTime_exp_buff"), c.running ? text : "empty");
        EXPECT_EQ(prefs().GetString("startTime_bullet_buff"), c.running ? text : "empty");
    }

    // No buff stored: nothing is read or written.
    prefs().DeleteKey("effectExpBuff");
    prefs().SetInt("bBulletBuff", 0);
    // With a buff stored, an unreadable text would be replaced by "empty", as in the last row
    // above. Its survival shows that the reload stops at the missing multiplier.
    prefs().SetString("startTime_exp_buff", "garbage left alone");
    time().SetData_ExpBuff();
    time().SetData_BulletBuff();
    EXPECT_EQ(time().effectExpBuff, 0);
    EXPECT_FALSE(time().bBulletBuff);
    EXPECT_EQ(prefs().GetString("startTime_exp_buff"), "garbage left alone");
}

}  // namespace
