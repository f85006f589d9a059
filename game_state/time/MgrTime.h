#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/base/Singleton.h"
#include "platform/time/DateTime.h"

// The game's real-time rules. There is no tick: each timer is an end time kept in a field and in the
// preferences store (as a stored date, "empty" for none), and an operation compares it with the device's
// local clock when asked; exactly 0 s left counts as over. Screens draw their countdowns from the end-time
// fields. Game-wide singleton.
//
// The day: one daily reset per change of the local day-of-year number, seen at start-up and at each
// lobby entry. The buffs: the experience buff multiplies the battle experience by effectExpBuff until its
// end; the bullet buff lets special bullets be fired without using them up, for 7 days. The six camp
// buildings (index 01 water tank, 02 food store, 03 well, 04 farm, 05 defence wall, 06 fence) are raised a
// level when their construction completes, on time or paid in bullets. The friends' special reward has a
// window fixed at the first start. The safe box opens for one hour from a stored UTC hour (the one timer
// on the UTC clock). Files: MgrTime.cpp (buffs), MgrTimeDays.cpp (start-up, the day, the friends' window),
// MgrTimeBuildings.cpp, MgrTimeSafeBox.cpp.
class MgrTime : public OrvaneLib::Singleton<MgrTime> {
public:
    static constexpr std::string_view kTypeName = "MgrTime";
    static constexpr int32_t kBulletBuffDays = 7;
    static constexpr int32_t kFriendRewardDays = 3;
    // The code both safe boxes hold before one is drawn.
    static constexpr int32_t kDefaultSafeBoxPassward = 1234;
    static constexpr int32_t kBuildingCount = 6;

    // --- Days ---
    // Start-up: the friend, book and dispatch sections load, the achievements are set up, the daily
    // reset runs on a new local day (else today's daily missions reload), every timer reloads (a
    // construction that ended meanwhile completes now), the building badges refresh and the preferences
    // are written to disk.
    void InitData();
    // The lobby's daily check: the daily reset when the local day of the year differs from the last
    // reset's.
    void CheckNextDay();
#ifdef CAMPZ_DEBUG_OPTIONS
    // Debug: acts as if the next day had come (the reset's test form keeps "bSaveData" and clears the
    // lobby's first-entry flag), then reloads the timers and the badges; nothing is written to disk.
    void CheckNewDay();
#endif

    // --- Buffs ---
    // The experience buff with the multiplier for _min minutes from now, stored.
    void StartExpBuff(int32_t _effectBuff, int32_t _min);
    // The experience buff runs: false when none does; one found over is ended (multiplier 0, its
    // preferences cleared).
    bool CheckTime_ExpBuff();
    // The bullet buff for 7 days from now, stored.
    void StartBulletBuff();
    // The bullet buff runs: false when none does; one found over is ended.
    bool CheckTime_BulletBuff();
    // Stops the bullet buff and clears its preferences.
    void EndBulletBuff();
    // Start-up reloads from the preferences: a buff whose end is "empty" or has passed is ended.
    void SetData_ExpBuff();
    void SetData_BulletBuff();

    // --- Constructions: one family per building index ---
    // Starts the construction of a building now at _level: it ends GetTotalTime_Building0N(_level)
    // seconds from now (stored); the lobby map's timer starts.
    void StartBuilding01(int32_t _level) {
        StartBuilding(1, _level);
    }
    void StartBuilding02(int32_t _level) {
        StartBuilding(2, _level);
    }
    void StartBuilding03(int32_t _level) {
        StartBuilding(3, _level);
    }
    void StartBuilding04(int32_t _level) {
        StartBuilding(4, _level);
    }
    void StartBuilding05(int32_t _level) {
        StartBuilding(5, _level);
    }
    void StartBuilding06(int32_t _level) {
        StartBuilding(6, _level);
    }
    // Seconds a construction at the level takes, worked out in single precision.
    static double GetTotalTime_Building01(int32_t _level) {
        return GetTotalTime_Building(1, _level);
    }
    static double GetTotalTime_Building02(int32_t _level) {
        return GetTotalTime_Building(2, _level);
    }
    static double GetTotalTime_Building03(int32_t _level) {
        return GetTotalTime_Building(3, _level);
    }
    static double GetTotalTime_Building04(int32_t _level) {
        return GetTotalTime_Building(4, _level);
    }
    static double GetTotalTime_Building05(int32_t _level) {
        return GetTotalTime_Building(5, _level);
    }
    static double GetTotalTime_Building06(int32_t _level) {
        return GetTotalTime_Building(6, _level);
    }
    // The construction's end lies ahead (the flag is not looked at).
    bool CheckEnableTimer_Building01() const {
        return CheckEnableTimer_Building(1);
    }
    bool CheckEnableTimer_Building02() const {
        return CheckEnableTimer_Building(2);
    }
    bool CheckEnableTimer_Building03() const {
        return CheckEnableTimer_Building(3);
    }
    bool CheckEnableTimer_Building04() const {
        return CheckEnableTimer_Building(4);
    }
    bool CheckEnableTimer_Building05() const {
        return CheckEnableTimer_Building(5);
    }
    bool CheckEnableTimer_Building06() const {
        return CheckEnableTimer_Building(6);
    }
    // The bullets to finish the construction now: GetPrice of the seconds left.
    int32_t GetPrice_Building01() const {
        return GetPrice_Building(1);
    }
    int32_t GetPrice_Building02() const {
        return GetPrice_Building(2);
    }
    int32_t GetPrice_Building03() const {
        return GetPrice_Building(3);
    }
    int32_t GetPrice_Building04() const {
        return GetPrice_Building(4);
    }
    int32_t GetPrice_Building05() const {
        return GetPrice_Building(5);
    }
    int32_t GetPrice_Building06() const {
        return GetPrice_Building(6);
    }
    // Completes the construction: it stops (stored), the building rises a level through World unless it
    // is at its top level already, and the lobby map and badges are told.
    void LevelUp_Building01() {
        LevelUp_Building(1);
    }
    void LevelUp_Building02() {
        LevelUp_Building(2);
    }
    void LevelUp_Building03() {
        LevelUp_Building(3);
    }
    void LevelUp_Building04() {
        LevelUp_Building(4);
    }
    void LevelUp_Building05() {
        LevelUp_Building(5);
    }
    void LevelUp_Building06() {
        LevelUp_Building(6);
    }
    // Start-up reloads: a running construction whose end has passed completes at once; one stored without
    // an end stops, with a warning.
    void SetData_Building01() {
        SetData_Building(1);
    }
    void SetData_Building02() {
        SetData_Building(2);
    }
    void SetData_Building03() {
        SetData_Building(3);
    }
    void SetData_Building04() {
        SetData_Building(4);
    }
    void SetData_Building05() {
        SetData_Building(5);
    }
    void SetData_Building06() {
        SetData_Building(6);
    }
    // The level from which a building has no upgrade any more (by index 01 to 06).
    static int32_t TopLevel(int32_t index);

    // The price in bullets to finish a timer with _leftTime seconds left, at least 10: 0.02 a second up
    // to three hours, 0.007 up to ten, 0.002 beyond; single precision, truncated.
    static int32_t GetPrice(double _leftTime);

    // --- Friends ---
    // Reloads the end of the friends' special-reward window, fixing it 3 days ahead when none is stored
    // yet; nothing once the reward is settled.
    void SetData_Friend();

    // --- Safe box ---
    // Loads the safe box's state at the group's level 5 or more: its reward and code, and whether its
    // hour runs (a box never opened yet is open now with the big reward).
    void InitSafeBox();
    // After a successful opening: the next box opens at the next full UTC hour (stored), with a new code
    // and a new reward.
    void SetSafeBoxPassward();
    // The box can be opened: its hour runs (bEnableSafeBox), or else a server box waits unopened.
    bool CheckSafeBox();
    // Seconds until the box's hour closes.
    int32_t GetLeftTime() const;

    // --- Fields, in their declared order ---
    // Start-up gate, set by World's first frame.
    bool bStart = false;
    // The local day of the year (1 to 366) last seen by a daily check.
    int32_t dayOfYear = 1;
    // End of the friends' special-reward window.
    std::optional<platform::DateTime> startDate_friend_reward;
    // The experience multiplier of the running buff, 0 when none runs (the start-up reload replaces the
    // creation value).
    int32_t effectExpBuff = 1;
    // End of the experience buff; none before one was started or reloaded.
    std::optional<platform::DateTime> startTime_exp_buff;
    // End of the bullet buff.
    std::optional<platform::DateTime> startTime_bullet_buff;
    // While true, special bullets are not used up.
    bool bBulletBuff = false;
    // End of each building's construction, and whether one runs.
    std::optional<platform::DateTime> startTime_Building01;
    std::optional<platform::DateTime> startTime_Building02;
    std::optional<platform::DateTime> startTime_Building03;
    std::optional<platform::DateTime> startTime_Building04;
    std::optional<platform::DateTime> startTime_Building05;
    std::optional<platform::DateTime> startTime_Building06;
    bool bBuilding01 = false;
    bool bBuilding02 = false;
    bool bBuilding03 = false;
    bool bBuilding04 = false;
    bool bBuilding05 = false;
    bool bBuilding06 = false;
    // Start of the safe box's current hour, UTC.
    std::optional<platform::DateTime> startTime_LocalPush;
    // The reward's translated name.
    std::string safeBox_itemName = "아이템명";
    // The box's code, 0 to 9999 (shown with leading zeros).
    int32_t safeBox_Passward = kDefaultSafeBoxPassward;
    // The box is open now.
    bool bEnableSafeBox = false;
    // The reward: 0 = 30, 1 = 50, 2 = 100 enhanced bullets.
    int32_t safeBox_itemIndex = 0;
    // The safe screen asked for the code to be sent by an alarm message; nothing sends one yet.
    bool bShowLocalPushNow = false;
    // A server-granted box the strong-box screen consults; nothing here sets it.
    bool bEnableSafeBox_Server = false;
    int32_t safeBox_Passward_Server = kDefaultSafeBoxPassward;
    std::string safeBox_itemCode;
    int32_t safeBox_itemCount = 0;

private:
    // One building's construction state.
    struct Construction {
        bool& running;
        std::optional<platform::DateTime>& end;
    };
    Construction ConstructionOf(int32_t index);
    const std::optional<platform::DateTime>& EndOf(int32_t index) const;
    void StartBuilding(int32_t index, int32_t level);
    static double GetTotalTime_Building(int32_t index, int32_t level);
    bool CheckEnableTimer_Building(int32_t index) const;
    int32_t GetPrice_Building(int32_t index) const;
    void LevelUp_Building(int32_t index);
    void SetData_Building(int32_t index);
    // The daily reset; its test form also clears the lobby's first-entry flag and keeps "bSaveData".
    void DailyReset(bool testForm);
    // InitData's timer reloads and badge refresh.
    void ReloadTimers();
    static void RefreshBuildingBadges();
    // The safe box's reward index and its translated name.
    void SetSafeBoxItem(int32_t index);
    // Seconds from the UTC clock to the safe box's hour (negative once it has begun); none without one.
    std::optional<double> SecondsToSafeBoxHour() const;

    // The end lies ahead of the local clock; none counts as over.
    static bool IsAhead(const std::optional<platform::DateTime>& end);
    void EndExpBuff();
};
