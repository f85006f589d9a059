/*
 * Tests the lobby's two boost timers, one for experience and one for bullets, against the running
 * boosts kept in MgrTime and in the preferences. A test starts or fakes a boost, calls SetData or
 * the lobby's refresh, and then moves the clock and runs frames to watch the text count down. The
 * widgets do more than display: when time has run out they end the boost, so the tests also check
 * that the stored flags and dates are cleared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "camp/boosts/CtrBulletBuff.h"
#include "camp/boosts/CtrExpBuff.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/time/MgrTime.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/util/Prefs2.h"
#include "game_state/util/StoredDate.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Time.h"
#include "tests/support/CampFixture.h"

namespace campz::test {
namespace {

constexpr int64_t kSecond = 1'000'000'000;

class BoostWidgetsTest : public CampLobbyFixture {
protected:
    // The tutorial is marked as over before the lobby opens. The two assertions guard the
    // accessors below, which dereference their casts without a check; a failure here keeps the
    // test body from running.
    void SetUp() override {
        MgrTutorial::Instance()->indexTutorial = MgrTutorial::kTutorialOver;
        OpenLobby();
        ASSERT_NE(dynamic_cast<camp::CtrExpBuff*>(lobby().ctrExpBuff_.get()), nullptr);
        ASSERT_NE(dynamic_cast<camp::CtrBulletBuff*>(lobby().ctrBulletBuff.get()), nullptr);
    }

    static MgrTime& time() { return *MgrTime::Instance(); }
    camp::CtrExpBuff& exp() { return *dynamic_cast<camp::CtrExpBuff*>(lobby().ctrExpBuff_.get()); }
    camp::CtrBulletBuff& bullet() { return *dynamic_cast<camp::CtrBulletBuff*>(lobby().ctrBulletBuff.get()); }
    platform::Preferences& prefs() { return driver().engine().preferences(); }
    // An experience boost of the multiplier ending after the seconds, stored as MgrTime stores it.
    void ExpBoost(int32_t multiplier, double seconds) {
        // The end is written to memory and to the preferences alike, because the widget's checks
        // look at the stored text too. Negative seconds give a boost that is already over.
        const platform::DateTime end = platform::Time::Now().AddSeconds(seconds);
        time().effectExpBuff = multiplier;
        time().startTime_exp_buff = end;
        prefs().SetInt("effectExpBuff", multiplier);
        StoredDate::SetLocal("startTime_exp_buff", end);
    }
    // Moves the clock and runs no frames, so a widget's text stays as it is until the next step or
    // run.
    void Advance(double seconds) { driver().clock().Advance(static_cast<int64_t>(seconds * kSecond)); }
};

TEST_F(BoostWidgetsTest, TheExperienceBoostShowsItsIconAndCountsDownThenEndsTheBoostInMgrTime) {
    // Half a second over 90, so the first frame still shows 01:30.
    ExpBoost(3, 90.5);
    exp().SetData();
    driver().Step();
    ASSERT_TRUE(exp().gameObject().activeSelf());
    EXPECT_EQ(exp().imgIcon->sprite(), exp().spriteIcons[1]);
    EXPECT_EQ(exp().textTime->text(), "01:30");
    EXPECT_EQ(exp().minutes, "01");
    EXPECT_EQ(exp().seconds, "30");
    // Sixty frames are about one second: from 90.5 seconds to roughly 89.5, which shows as 01:29.
    driver().Run(60);
    EXPECT_EQ(exp().textTime->text(), "01:29");

    // Takes the remaining time below zero. One more frame must hide the widget and clear the boost
    // in MgrTime and in the preferences.
    Advance(90.);
    driver().Step();
    EXPECT_FALSE(exp().gameObject().activeSelf());
    EXPECT_EQ(time().effectExpBuff, 0);
    EXPECT_FALSE(time().CheckTime_ExpBuff());
    EXPECT_EQ(prefs().GetInt("effectExpBuff", -1), 0);
    EXPECT_EQ(prefs().GetString("startTime_exp_buff"), "empty");
}

TEST_F(BoostWidgetsTest, TheExperienceWidgetTakesOnlyItsThreeMultipliersAndUnwrappedMinutes) {
    // 7500.5 seconds are 125 full minutes; the minutes are not split into hours. Multiplier 5
    // takes the third icon, after 2 and 3.
    ExpBoost(5, 125 * 60 + 0.5);
    exp().SetData();
    driver().Step();
    EXPECT_EQ(exp().imgIcon->sprite(), exp().spriteIcons[2]);
    EXPECT_EQ(exp().textTime->text(), "125:00");

    // Multipliers without an icon hide the widget even with ten minutes left. No frame is run, so
    // SetData itself has to do it.
    for (const int32_t multiplier : {0, 1, 4}) {
        ExpBoost(multiplier, 600.);
        exp().SetData();
        EXPECT_FALSE(exp().gameObject().activeSelf()) << multiplier;
    }
    ExpBoost(2, 600.);
    exp().SetData();
    EXPECT_TRUE(exp().gameObject().activeSelf());
    EXPECT_EQ(exp().imgIcon->sprite(), exp().spriteIcons[0]);
}

TEST_F(BoostWidgetsTest, AStoredEndInThePastOrADamagedOneHidesTheExperienceWidgetAtOnce) {
    ExpBoost(3, -5.);
    exp().SetData();
    EXPECT_FALSE(exp().gameObject().activeSelf());
    EXPECT_EQ(prefs().GetString("startTime_exp_buff"), "empty");
    EXPECT_EQ(time().effectExpBuff, 0);

    ExpBoost(3, 600.);
    // The date in memory is still ten minutes ahead; damaging just the stored text is enough to
    // hide the widget and reset the key.
    prefs().SetString("startTime_exp_buff", "not a date");
    exp().SetData();
    EXPECT_FALSE(exp().gameObject().activeSelf());
    EXPECT_EQ(prefs().GetString("startTime_exp_buff"), "empty");
}

TEST_F(BoostWidgetsTest, TheLobbysRefreshShowsBothRunningBoosts) {
    time().StartExpBuff(2, 20);
    time().StartBulletBuff();
    lobby().InitLobbyData();
    driver().Step();
    EXPECT_TRUE(exp().gameObject().activeInHierarchy());
    // The boost runs for 20 minutes, and the frame already run takes it just under that, so the
    // full seconds left read 19:59.
    EXPECT_EQ(exp().textTime->text(), "19:59");
    EXPECT_TRUE(bullet().gameObject().activeInHierarchy());
    EXPECT_EQ(bullet().textTime->text(), "6일23시간");
}

TEST_F(BoostWidgetsTest, AGiftedExperienceBoostRefreshesTheWidgetThroughTheGameStatesSlot) {
    exp().SetData();
    ASSERT_FALSE(exp().gameObject().activeSelf());
    // SetData is not called after the gift, so the widget can only appear because granting the
    // boost refreshes it.
    MgrNetwork::Instance()->GrantGift("EXP_X3", 20);
    EXPECT_TRUE(exp().gameObject().activeSelf());
    EXPECT_EQ(exp().imgIcon->sprite(), exp().spriteIcons[1]);
    driver().Step();
    EXPECT_EQ(exp().textTime->text(), "19:59");
}

TEST_F(BoostWidgetsTest, TheBulletBoostTicksByItsBandAndEndsTheBoostBelowZero) {
    time().StartBulletBuff();
    bullet().SetData();
    driver().Step();
    ASSERT_TRUE(bullet().gameObject().activeSelf());
    EXPECT_EQ(bullet().textTime->text(), "6일23시간");
    // With days left the text shows days and hours, and the next update is an hour away.
    EXPECT_FLOAT_EQ(bullet().delayTime, 3600.f);
    // Two hours pass on the clock, but the text waits for its hourly tick.
    Advance(2 * 3600.);
    driver().Run(10);
    EXPECT_EQ(bullet().textTime->text(), "6일23시간");
    // Shown again, it counts afresh.
    bullet().gameObject().SetActive(false);
    // Hiding and showing restarts the countdown, which therefore writes the current value at once:
    // seven days less two hours and a few frames is 6 days and 21 hours.
    bullet().gameObject().SetActive(true);
    driver().Step();
    EXPECT_EQ(bullet().textTime->text(), "6일21시간");

    // Its last minute ticks ten times a second.
    time().startTime_bullet_buff = platform::Time::Now().AddSeconds(30.);
    StoredDate::SetLocal("startTime_bullet_buff", time().startTime_bullet_buff);
    // The new end is picked up by SetData; the routine would otherwise still be waiting for its
    // hourly tick.
    bullet().SetData();
    driver().Step();
    EXPECT_EQ(bullet().textTime->text(), "29초");
    EXPECT_FLOAT_EQ(bullet().delayTime, 0.1f);
    Advance(5.);
    // Seven frames last about 0.117 seconds, just over one tick of 0.1. Of 30 seconds a little
    // under 25 are left, shown as 24.
    driver().Run(7);
    EXPECT_EQ(bullet().textTime->text(), "24초");

    Advance(30.);
    driver().Run(7);
    EXPECT_FALSE(bullet().gameObject().activeSelf());
    EXPECT_FALSE(time().bBulletBuff);
    EXPECT_FALSE(Prefs2::GetBool("bBulletBuff"));
    EXPECT_EQ(prefs().GetString("startTime_bullet_buff"), "empty");
}

TEST_F(BoostWidgetsTest, TheBulletWidgetHidesWhileTheFlagIsOffAndEndsABoostWithoutAnEnd) {
    time().EndBulletBuff();
    bullet().SetData();
    EXPECT_FALSE(bullet().gameObject().activeSelf());

    // The flag is on but there is no end to count to. SetData must end such a boost instead of
    // showing it, and later frames must not bring the widget back.
    time().bBulletBuff = true;
    time().startTime_bullet_buff.reset();
    bullet().SetData();
    EXPECT_FALSE(bullet().gameObject().activeSelf());
    EXPECT_FALSE(time().bBulletBuff);
    driver().Run(5);
    EXPECT_FALSE(bullet().gameObject().activeSelf());
}

}  // namespace
}  // namespace campz::test
