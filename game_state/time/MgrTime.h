#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "framework/base/Singleton.h"
#include "platform/time/DateTime.h"

// The game's real-time rules. There is no tick: each timer is an end time kept in a field and in the
// preferences store (as a stored date, "empty" for none), and an operation compares it with the device's
// local clock when asked; exactly 0 s left counts as over. Screens draw their countdowns from the end-time
// fields. Game-wide singleton.
//
// The buffs: the experience buff multiplies the battle experience by effectExpBuff until its end; the
// bullet buff lets special bullets be fired without using them up, for 7 days.
class MgrTime : public OrvaneLib::Singleton<MgrTime> {
public:
    static constexpr std::string_view kTypeName = "MgrTime";
    static constexpr int32_t kBulletBuffDays = 7;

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

    // --- Fields, in their declared order ---
    // Start-up gate, set by World's first frame.
    bool bStart = false;
    // The experience multiplier of the running buff, 0 when none runs (the start-up reload replaces the
    // creation value).
    int32_t effectExpBuff = 1;
    // End of the experience buff; none before one was started or reloaded.
    std::optional<platform::DateTime> startTime_exp_buff;
    // End of the bullet buff.
    std::optional<platform::DateTime> startTime_bullet_buff;
    // While true, special bullets are not used up.
    bool bBulletBuff = false;

private:
    // The end lies ahead of the local clock; none counts as over.
    static bool IsAhead(const std::optional<platform::DateTime>& end);
    void EndExpBuff();
};
