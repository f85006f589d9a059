/*
 * Runs two timed buffs, experience and bullets, each made of a state and an end time that are kept
 * in memory and in the local preferences. Start sets both, SetData restores them from storage, and
 * CheckTime answers whether the buff still runs. No timer ends a buff: it is cleared when a check
 * or a restore finds its end passed.
 */
#include "game_state/time/MgrTime.h"

#include "game_state/util/Prefs2.h"
#include "game_state/util/StoredDate.h"
#include "platform/Engine.h"
#include "platform/time/Time.h"

namespace {

constexpr std::string_view kExpEffectKey = "effectExpBuff";
constexpr std::string_view kExpEndKey = "startTime_exp_buff";
constexpr std::string_view kBulletKey = "bBulletBuff";
constexpr std::string_view kBulletEndKey = "startTime_bullet_buff";

platform::Preferences& Preferences() {
    return platform::Engine::Current().preferences();
}

}  // namespace

// False for a missing end and also at the exact moment of the end.
bool MgrTime::IsAhead(const std::optional<platform::DateTime>& end) {
    return end && (*end - platform::Time::Now()).Ticks() > 0;
}

// The end counts from now and replaces the old one: 30 minutes started at 12:00 and again at 12:10
// end at 12:40, not 13:00.
void MgrTime::StartExpBuff(int32_t _effectBuff, int32_t _min) {
    effectExpBuff = _effectBuff;
    startTime_exp_buff = platform::Time::Now().AddMinutes(_min);
    Preferences().SetInt(kExpEffectKey, effectExpBuff);
    StoredDate::SetLocal(kExpEndKey, startTime_exp_buff);
}

bool MgrTime::CheckTime_ExpBuff() {
    if (effectExpBuff == 0) {
        return false;
    }
    if (IsAhead(startTime_exp_buff)) {
        return true;
    }
    // The query itself clears an expired buff, so later calls return at the zero test.
    EndExpBuff();
    return false;
}

void MgrTime::EndExpBuff() {
    effectExpBuff = 0;
    Preferences().SetInt(kExpEffectKey, 0);
    StoredDate::SetLocal(kExpEndKey, std::nullopt);
}

void MgrTime::StartBulletBuff() {
    bBulletBuff = true;
    startTime_bullet_buff = platform::Time::Now().AddDays(kBulletBuffDays);
    Prefs2::SetBool(kBulletKey, true);
    StoredDate::SetLocal(kBulletEndKey, startTime_bullet_buff);
}

bool MgrTime::CheckTime_BulletBuff() {
    if (!bBulletBuff) {
        return false;
    }
    if (IsAhead(startTime_bullet_buff)) {
        return true;
    }
    EndBulletBuff();
    return false;
}

void MgrTime::EndBulletBuff() {
    bBulletBuff = false;
    Prefs2::SetBool(kBulletKey, false);
    StoredDate::SetLocal(kBulletEndKey, std::nullopt);
}

// An effect of 0 means no buff, so the stored end is read only for another value.
void MgrTime::SetData_ExpBuff() {
    effectExpBuff = Preferences().GetInt(kExpEffectKey, 0);
    if (effectExpBuff == 0) {
        return;
    }
    const std::optional<platform::DateTime> end = StoredDate::GetLocal(kExpEndKey);
    if (!IsAhead(end)) {
        EndExpBuff();
        return;
    }
    startTime_exp_buff = end;
}

void MgrTime::SetData_BulletBuff() {
    bBulletBuff = Prefs2::GetBool(kBulletKey);
    if (!bBulletBuff) {
        return;
    }
    const std::optional<platform::DateTime> end = StoredDate::GetLocal(kBulletEndKey);
    // A stored flag without a readable end also counts as expired and is cleared.
    if (!IsAhead(end)) {
        EndBulletBuff();
        return;
    }
    startTime_bullet_buff = end;
}
