/*
 * Brings the time-based state up at start and turns the day over. InitData loads the saved
 * sections and the missions first, then compares today's day number with the stored one to choose
 * between reloading the daily missions and a full reset, and finishes with the timers and the
 * save. CheckNextDay repeats only the day comparison. The stored day number is what keeps the
 * reset to one run per change of day.
 */
#include <array>
#include <string_view>

#include "game_state/data/MgrData.h"
#include "game_state/missions/MgrMission.h"
#include "game_state/time/MgrTime.h"
#include "game_state/util/Prefs2.h"
#include "game_state/util/StoredDate.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/time/Time.h"

namespace {

constexpr std::string_view kCheckDailyKey = "CheckDaily";
constexpr std::string_view kFriendRewardKey = "SpecialRewardTime_Friend";
constexpr std::string_view kSaveDataKey = "bSaveData";
// The once-a-day flags of other screens, "bSaveData" last (the test form keeps it).
constexpr std::array<std::string_view, 7> kDailyFlags = {
    "bNewDayStart", "SpinFree", "SpinSpecial", "bNews", "bPlayerSearch", "bInviteMsg_Daily", kSaveDataKey,
};

platform::Preferences& Preferences() {
    return platform::Engine::Current().preferences();
}

bool SameDayAsLastReset(int32_t day) {
    // With nothing stored the answer is -1, which no day of the year equals, so the very first
    // start runs the reset.
    return Preferences().GetInt(kCheckDailyKey, -1) == day;
}

}  // namespace

void MgrTime::InitData() {
    MgrData& data = *MgrData::Instance();
    data.stateStartLobby = 0;
    data.LoadData_Friend();
    data.LoadData_Book();
    data.LoadData_Dispatch();

    MgrMission& missions = *MgrMission::Instance();
    if (missions.listMissionInfo.empty()) {
        missions.InitMissionInfo();
    }
    missions.SetData();

    dayOfYear = platform::Time::Now().DayOfYear();
    if (SameDayAsLastReset(dayOfYear)) {
        missions.LoadDailyMission();
    } else {
        DailyReset(false);
    }
    ReloadTimers();
    // Saved last, so the reset's changes and those of constructions completed during the reload
    // are written too.
    Preferences().Save();
}

void MgrTime::CheckNextDay() {
    dayOfYear = platform::Time::Now().DayOfYear();
    if (SameDayAsLastReset(dayOfYear)) {
        return;
    }
    DailyReset(false);
}

#ifdef CAMPZ_DEBUG_OPTIONS
void MgrTime::CheckNewDay() {
    ++dayOfYear;
    if (SameDayAsLastReset(dayOfYear)) {
        MgrMission::Instance()->LoadDailyMission();
    } else {
        DailyReset(true);
    }
    ReloadTimers();
}
#endif

void MgrTime::DailyReset(bool testForm) {
    // Records dayOfYear as done, so callers must bring that field up to date before calling.
    Preferences().SetInt(kCheckDailyKey, dayOfYear);
    MgrData& data = *MgrData::Instance();
    if (testForm) {
        data.stateStartLobby = 0;
    }
    for (const std::string_view flag : kDailyFlags) {
        if (!(testForm && flag == kSaveDataKey)) {
            Prefs2::SetBool(flag, false);
        }
    }
    data.listFriendId_SendGift.clear();
    World& world = *World::Instance();
    world.arcadeInfo.countPlay = 0;
    world.arcadeInfo.stateReceiveDailyReward = 0;
    // Must follow the clearing of the gift list, or the save would run with yesterday's entries
    // still in it.
    data.SaveData_Friend();
    MgrMission::Instance()->InitDailyMission();
}

void MgrTime::ReloadTimers() {
    SetData_Friend();
    SetData_ExpBuff();
    SetData_BulletBuff();
    for (int32_t index = 1; index <= kBuildingCount; ++index) {
        SetData_Building(index);
    }
    RefreshBuildingBadges();
}

void MgrTime::SetData_Friend() {
    if (MgrData::Instance()->stateSpecialReward != 0) {
        return;
    }
    const std::optional<platform::DateTime> stored = StoredDate::GetLocal(kFriendRewardKey);
    if (stored) {
        startDate_friend_reward = stored;
        return;
    }
    // Stored at once, so later starts take the branch above and the window does not slide: a first
    // start on Monday at 14:00 ends it on Thursday at 14:00.
    startDate_friend_reward = platform::Time::Now().AddDays(kFriendRewardDays);
    StoredDate::SetLocal(kFriendRewardKey, startDate_friend_reward);
}
