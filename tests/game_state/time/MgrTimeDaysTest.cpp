/*
 * Checks what MgrTime does when the local day number changes, and the one-time window of the
 * friends' reward. The tests fill preferences, MgrData, World and MgrMission with the traces of a
 * played day, call one of the entry points that look at the day, and then expect those traces to
 * be either cleared or left alone. The decision rests on the number saved under "CheckDaily", so a
 * test steers it by moving the clock or the time zone. The entry points differ in what they do
 * besides the reset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game_state/data/MgrData.h"
#include "game_state/missions/MgrMission.h"
#include "game_state/time/MgrTime.h"
#include "game_state/util/StoredDate.h"
#include "game_state/world/World.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Time.h"
#include "platform/time/TimeZone.h"
#include "tables/playerbook_table.h"
#include "tests/game_state/GameStateFixture.h"

namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;

// FlagsSet() reports in this order, so its result can be compared with the whole list.
const std::vector<std::string> kDailyFlags = {"bNewDayStart",  "SpinFree",         "SpinSpecial", "bNews",
                                              "bPlayerSearch", "bInviteMsg_Daily", "bSaveData"};

// 2026-03-10 23:59:59 local time at UTC+9.
const DateTime kLastSecondOfDay(2026, 3, 10, 14, 59, 59, DateTimeKind::Utc);

class Days : public campz::test::GameStateFixture {
protected:
    // Starts one second before local midnight on day 69 of the year (31 + 28 + 10). In UTC it is
    // 14:59:59, so the local day can change while the UTC date stays.
    Days() {
        Zone(9);
        clock().SetUtcNow(kLastSecondOfDay);
        data().bStart = true;
        missions().bStart = true;
    }

    MgrTime& time() { return *MgrTime::Instance(); }
    MgrData& data() { return *MgrData::Instance(); }
    MgrMission& missions() { return *MgrMission::Instance(); }
    platform::Preferences& prefs() { return engine().preferences(); }
    void Zone(int hours) {
        clock().SetLocalZone(std::make_unique<platform::FixedTimeZone>(TimeSpan::FromHours(hours)));
    }
    void Pass(TimeSpan span) { clock().SetUtcNow(platform::Time::UtcNow() + span); }

    // What a day of play leaves for the daily reset to clear.
    void PlayTheDay() {
        for (const std::string& flag : kDailyFlags) {
            prefs().SetInt(flag, 1);
        }
        data().listFriendId_SendGift = {"friend"};
        data().stateStartLobby = 1;
        world().arcadeInfo.countPlay = 3;
        world().arcadeInfo.stateReceiveDailyReward = 1;
        // Emptied so that a later size of 2 proves that the missions were loaded again.
        missions().listDailyMission.clear();
    }
    // The flags still set, in order.
    std::vector<std::string> FlagsSet() {
        std::vector<std::string> set;
        for (const std::string& flag : kDailyFlags) {
            if (prefs().GetInt(flag) == 1) {
                set.push_back(flag);
            }
        }
        return set;
    }
    // Leaves stateStartLobby to the tests, as does ExpectUntouched(): on an unchanged day
    // InitData() still sets it to 0, while CheckNextDay() keeps it.
    void ExpectReset(int32_t day) {
        EXPECT_EQ(prefs().GetInt("CheckDaily", -1), day);
        EXPECT_EQ(time().dayOfYear, day);
        EXPECT_TRUE(FlagsSet().empty());
        EXPECT_TRUE(data().listFriendId_SendGift.empty());
        EXPECT_EQ(world().arcadeInfo.countPlay, 0);
        EXPECT_EQ(world().arcadeInfo.stateReceiveDailyReward, 0);
        EXPECT_EQ(data().listMissionInfo_Friend.size(),
                  static_cast<std::size_t>(MgrData::kFriendRewardItems));
        EXPECT_EQ(missions().listDailyMission.size(), 2u);
    }
    void ExpectUntouched() {
        EXPECT_EQ(FlagsSet(), kDailyFlags);
        EXPECT_EQ(data().listFriendId_SendGift, std::vector<std::string>{"friend"});
        EXPECT_EQ(world().arcadeInfo.countPlay, 3);
        EXPECT_EQ(world().arcadeInfo.stateReceiveDailyReward, 1);
    }
};

TEST_F(Days, AFirstStartResetsTheDayAndWritesThePreferencesToDiskAndTheSameDayAgainOnlyReloadsTheMissions) {
    PlayTheDay();
    // A construction that ended while the game was closed.
    prefs().SetInt("bBuilding02", 1);
    // This end lies a minute in the past, so InitData() has to complete the construction, which
    // raises the level from 0 to 1.
    StoredDate::SetLocal("startTime_Building02", platform::Time::Now() - TimeSpan::FromMinutes(1));
    time().InitData();
    ExpectReset(69);
    EXPECT_EQ(world().LevelFoodInven(), 1);
    EXPECT_FALSE(time().bBuilding02);
    EXPECT_EQ(data().stateStartLobby, 0);
    EXPECT_EQ(missions().listMissionInfo.size(), static_cast<std::size_t>(MgrMission::kGroupCount));
    EXPECT_EQ(data().listBookSubRewardInfo.size(), playerbook_table::Instance().Rows.size());
    // A second Preferences object on the same directory loads what is on disk, so it shows that
    // the reset was saved and not just held in the engine's memory.
    EXPECT_EQ(platform::Preferences(dataDir()).GetInt("CheckDaily", -1), 69);

    PlayTheDay();
    time().InitData();
    ExpectUntouched();
    EXPECT_EQ(data().stateStartLobby, 0);
    EXPECT_EQ(missions().listDailyMission.size(), 2u);  // reloaded from the saved entries
}

// The steps in local time are 10 March 23:59:59 (day 69), 11 March 00:00 (70), 11 March 23:30
// (still 70), and 12 March 00:30 after the zone change (71).
TEST_F(Days, TheLobbysDailyCheckResetsOncePerLocalDayNumber) {
    time().CheckNextDay();
    ExpectReset(69);

    PlayTheDay();
    time().CheckNextDay();
    ExpectUntouched();
    EXPECT_EQ(data().stateStartLobby, 1);

    // Past local midnight the day number changes, though the UTC date has not.
    Pass(TimeSpan::FromSeconds(1));
    time().CheckNextDay();
    ExpectReset(70);

    // Late on that day nothing more; but a zone further east is on the next day already.
    PlayTheDay();
    Pass(TimeSpan::FromHours(23) + TimeSpan::FromMinutes(30));  // 23:30 at UTC+9
    time().CheckNextDay();
    ExpectUntouched();
    PlayTheDay();
    Zone(10);  // 00:30 of the next day
    time().CheckNextDay();
    ExpectReset(71);

    // Exactly a year later the day number is the same again: no reset.
    PlayTheDay();
    // Neither 2026 nor 2027 is a leap year, so 365 days lead from 12 March to 12 March, day 71
    // both times.
    Pass(TimeSpan::FromDays(365));
    time().CheckNextDay();
    ExpectUntouched();
}

#ifdef CAMPZ_DEBUG_OPTIONS
// CheckNewDay() goes one day on from dayOfYear without the clock moving: InitData() left 69, so
// the forced day is 70.
TEST_F(Days, TheTestFormOfTheNextDayKeepsTheSaveReminderClearsTheLobbyEntryAndWritesNothingToDisk) {
    time().InitData();
    PlayTheDay();

    time().CheckNewDay();
    EXPECT_EQ(prefs().GetInt("CheckDaily"), 70);
    EXPECT_EQ(FlagsSet(), std::vector<std::string>{"bSaveData"});
    EXPECT_EQ(data().stateStartLobby, 0);
    EXPECT_TRUE(data().listFriendId_SendGift.empty());
    EXPECT_EQ(world().arcadeInfo.countPlay, 0);
    EXPECT_EQ(missions().listDailyMission.size(), 2u);
    // The file still holds the 69 that InitData() saved, although the preferences in memory
    // already say 70.
    EXPECT_EQ(platform::Preferences(dataDir()).GetInt("CheckDaily", -1), 69);

    // The reset's day one back, and the forced day lands on it: only the missions reload.
    time().dayOfYear = 69;
    PlayTheDay();
    // 69 + 1 is 70 again, which equals the saved "CheckDaily", so this counts as the same day.
    time().CheckNewDay();
    ExpectUntouched();
    EXPECT_EQ(data().stateStartLobby, 1);
    EXPECT_EQ(missions().listDailyMission.size(), 2u);
}

#endif

// The first call fixes the end and stores it; later calls read it back. Computing it anew two days
// later would put it five days after the start instead of three.
TEST_F(Days, TheFriendsWindowIsFixedThreeDaysAfterTheFirstStartAndNeverMoves) {
    const DateTime end = platform::Time::Now() + TimeSpan::FromDays(3);
    time().SetData_Friend();
    EXPECT_EQ(time().startDate_friend_reward, end);
    const std::string stored = StoredDate::LocalText(end);
    EXPECT_EQ(prefs().GetString("SpecialRewardTime_Friend"), stored);

    // Days later and in another zone the same instant comes back.
    Pass(TimeSpan::FromDays(2));
    Zone(-5);
    time().startDate_friend_reward.reset();
    time().SetData_Friend();
    ASSERT_TRUE(time().startDate_friend_reward);
    // Local times from two zones can't be compared directly, so both are turned into UTC: the
    // reloaded end with the present zone, the first one with the UTC+9 zone it was made in.
    EXPECT_EQ(time().startDate_friend_reward->ToUniversalTime(platform::Time::LocalZone()),
              end.ToUniversalTime(platform::FixedTimeZone(TimeSpan::FromHours(9))));
    EXPECT_EQ(prefs().GetString("SpecialRewardTime_Friend"), stored);

    // Once the reward is taken nothing is read or written.
    data().stateSpecialReward = 1;
    // With the key and the member both gone, a read or a new window would show up in one of the
    // two checks below.
    prefs().DeleteKey("SpecialRewardTime_Friend");
    time().startDate_friend_reward.reset();
    time().SetData_Friend();
    EXPECT_FALSE(time().startDate_friend_reward);
    EXPECT_FALSE(prefs().HasKey("SpecialRewardTime_Friend"));
}

}  // namespace
