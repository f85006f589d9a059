/*
 * Turns the team's skills into factors for a weapon's damage, cooldown, reload and penetration.
 * The four rate methods look skills up by id, test their condition (a chance, a timed window, held
 * fire, a crowd, or the opening or closing of the battle) and multiply the bonuses together. State
 * lives in the shared skill entries: bApply marks a window or phase as active, so weapons using
 * the same entries see the same state. Asking for a rate can draw random numbers and open windows,
 * so repeated calls may differ.
 */
#include "battle/player/WeaponSkills.h"

#include "battle/enemy/MgrEnermy.h"
#include "battle/game/CountDown.h"
#include "battle/game/CtrGame.h"
#include "game_state/skills/MgrSkill.h"
#include "platform/Engine.h"
#include "platform/random/RandomSource.h"
#include "platform/tasks/Wait.h"

namespace {

// The pointer leads into the live map, so it must not be kept across a wait or a rebuild of the
// skills.
SkillData* Entry(std::string_view id) {
    MgrSkill* skills = MgrSkill::Instance();
    if (skills == nullptr) {
        return nullptr;
    }
    const auto found = skills->skillDatas.find(std::string(id));
    return found != skills->skillDatas.end() ? &found->second : nullptr;
}

}  // namespace

const SkillData* WeaponSkills::Find(std::string_view id) {
    return Entry(id);
}

float WeaponSkills::Value01(std::string_view id) {
    const SkillData* skill = Find(id);
    return skill != nullptr ? skill->value_01 : 0.f;
}

bool WeaponSkills::Chance(float x) {
    // The comparison is strict: 0.25 passes a quarter of the time and 0 does not pass.
    return platform::Engine::Current().random().Value01() < x;
}

bool WeaponSkills::Alive(float x) {
    const MgrEnermy* enemies = MgrEnermy::Instance();
    const int32_t alive = enemies != nullptr ? enemies->GetCurrentEnermyCount() : 0;
    // The threshold loses its fraction, so 5.9 asks for 5 enemies. Without an enemy manager the
    // count is 0.
    return alive >= static_cast<int32_t>(x);
}

bool WeaponSkills::Crowded(float x) const {
    // Raids have no crowd bonus, whatever the count.
    return !raid_ && Alive(x);
}

const SkillData* WeaponSkills::Outside(std::string_view id) const {
    return arcade_ ? nullptr : Find(id);
}

bool WeaponSkills::Opening(std::string_view id) const {
    const SkillData* skill = Outside(id);
    return skill != nullptr && skill->bApply;
}

bool WeaponSkills::Closing(std::string_view id) const {
    if (arcade_) {
        return false;
    }
    SkillData* skill = Entry(id);
    if (skill == nullptr) {
        return false;
    }
    // Latches on: with value_01 at 10 the skill starts once timeLeft drops below 10, and a later
    // rise of the timer does not end it here. In a raid the timer is not consulted and bApply
    // alone decides.
    if (!skill->bApply && !raid_) {
        const CtrGame* game = CtrGame::Instance();
        const CountDown* timer = game != nullptr ? game->timer.get() : nullptr;
        if (timer != nullptr && timer->timeLeft < skill->value_01) {
            skill->bApply = true;
        }
    }
    return skill->bApply;
}

bool WeaponSkills::WindowOpen(std::string_view id, platform::Behaviour& owner) {
    const SkillData* skill = Find(id);
    if (skill == nullptr) {
        return false;
    }
    // An open window is not drawn for again, so windows neither stack nor extend. The call that
    // opens one returns true itself, which gives the bonus to that same shot.
    if (skill->bApply) {
        return true;
    }
    if (!Chance(skill->value_01)) {
        return false;
    }
    owner.StartCoroutine(SkillWindow(std::string(id)));
    return true;
}

// The id is taken by value because the coroutine needs it after the wait, when a view of the
// caller's text could be dangling.
platform::Routine WeaponSkills::SkillWindow(std::string id) {
    SkillData* skill = Entry(id);
    if (skill == nullptr) {
        co_return;
    }
    skill->bApply = true;
    const float seconds = skill->value_02;
    co_await platform::WaitForSeconds(seconds);
    // The team's skills may have been rebuilt meanwhile: look the entry up again.
    if (SkillData* again = Entry(id)) {
        again->bApply = false;
    }
}

// Bonuses multiply rather than add: 0.5 from one skill and 0.2 from another give 1.5 * 1.2 = 1.8.
// With no skill met the rate is 1.
float WeaponSkills::DamageRate(bool held, platform::Behaviour& owner) const {
    float rate = 1.f;
    if (const SkillData* skill = Find("1102"); skill != nullptr && Chance(skill->value_01)) {
        rate *= 1.f + skill->value_02;
    }
    if (const SkillData* skill = Find("1103"); skill != nullptr && WindowOpen("1103", owner)) {
        // The bonus is value_03 here, since a window skill uses value_01 as its chance and
        // value_02 as its seconds.
        rate *= 1.f + skill->value_03;
    }
    if (const SkillData* skill = Find("1104"); skill != nullptr && held) {
        rate *= 1.f + skill->value_01;
    }
    if (const SkillData* skill = Find("1105"); skill != nullptr && Crowded(skill->value_01)) {
        rate *= 1.f + skill->value_02;
    }
    if (const SkillData* skill = Outside("1106"); skill != nullptr && Opening("1106")) {
        rate *= 1.f + skill->value_02;
    }
    if (const SkillData* skill = Outside("1107"); skill != nullptr && Closing("1107")) {
        rate *= 1.f + skill->value_02;
    }
    return rate;
}

// Bonuses are gains in speed, so the time is divided: 0.25 gives 1 / 1.25 = 0.8, and two such
// skills give 0.64.
float WeaponSkills::CoolDownFactor(platform::Behaviour& owner) const {
    float factor = 1.f;
    if (const SkillData* skill = Find("1302"); skill != nullptr && WindowOpen("1302", owner)) {
        factor = 1.f / (1.f + skill->value_03);
    }
    if (const SkillData* skill = Find("1303"); skill != nullptr && Crowded(skill->value_01)) {
        factor *= 1.f / (1.f + skill->value_02);
    }
    if (const SkillData* skill = Outside("1304"); skill != nullptr && Opening("1304")) {
        factor *= 1.f / (1.f + skill->value_02);
    }
    if (const SkillData* skill = Outside("1305"); skill != nullptr && Closing("1305")) {
        factor *= 1.f / (1.f + skill->value_02);
    }
    return factor;
}

// Bonuses here are shares cut from the time, unlike the cooldown's: 0.25 leaves 0.75, and two of
// them leave 0.5625.
float WeaponSkills::ReloadFactor() const {
    float factor = 1.f;
    if (const SkillData* skill = Find("1502"); skill != nullptr && Chance(skill->value_01)) {
        factor = 1.f - skill->value_02;
    }
    if (const SkillData* skill = Find("1505"); skill != nullptr && Crowded(skill->value_01)) {
        factor *= 1.f - skill->value_02;
    }
    if (const SkillData* skill = Outside("1506"); skill != nullptr && Opening("1506")) {
        factor *= 1.f - skill->value_02;
    }
    if (const SkillData* skill = Outside("1507"); skill != nullptr && Closing("1507")) {
        factor *= 1.f - skill->value_02;
    }
    return factor;
}

int32_t WeaponSkills::PenetrationRate(bool held, int32_t origin) const {
    if (const SkillData* skill = Find("1402"); skill != nullptr && Chance(skill->value_01)) {
        // A passed chance replaces the rate outright: value_02 of 0.5 gives 500 per mille, and
        // neither the weapon's own rate nor the skills below count.
        return static_cast<int32_t>(skill->value_02 * 1000.f);
    }
    float factor = 1.f;
    if (const SkillData* skill = Find("1403"); skill != nullptr && held) {
        factor = 1.f + skill->value_01;
    }
    if (const SkillData* skill = Find("1404"); skill != nullptr && Crowded(skill->value_01)) {
        factor *= 1.f + skill->value_02;
    }
    if (const SkillData* skill = Outside("1405"); skill != nullptr && Opening("1405")) {
        factor *= 1.f + skill->value_02;
    }
    if (const SkillData* skill = Outside("1406"); skill != nullptr && Closing("1406")) {
        factor *= 1.f + skill->value_02;
    }
    // The other skills scale the weapon's own rate, so 200 with a bonus of 0.5 becomes 300, while
    // 0 stays 0. The fraction is cut off, and the result is not capped at 1000.
    return static_cast<int32_t>(factor * static_cast<float>(origin));
}
