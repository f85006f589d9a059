#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Routine.h"

class SkillData;

// The team's skills as a weapon reads them in battle: presence, the three values, the chance and
// alive-count tests, the countdown's opening windows, the closing latch, and the timed windows some skills
// open themselves. The per-fire factors of the skill table are computed here once, for every weapon that
// fires under the team's skills. In arcade battles the skills marked for search and stage battles count as
// absent.
class WeaponSkills {
public:
    // A skill's first value, or 0 without the skill.
    static float Value01(std::string_view id);
    // The skill's record, or null without it.
    static const SkillData* Find(std::string_view id);

    explicit WeaponSkills(bool arcade) : arcade_(arcade) {}
    // The raid runs no countdown and counts no enemies: the skills that test the living enemies do nothing
    // there, and the closing ones act only while their flag is already set.
    static WeaponSkills Raid() {
        WeaponSkills skills(false);
        skills.raid_ = true;
        return skills;
    }

    // A fresh draw in [0, 1] below x.
    static bool Chance(float x);
    // At least trunc(x) enemies alive.
    static bool Alive(float x);
    // The skill's flag, set by the countdown for value_01 seconds from its start.
    bool Opening(std::string_view id) const;
    // Set once the time left drops below value_01, then set for the rest of the battle.
    bool Closing(std::string_view id) const;
    // Alive, in a field that counts its enemies.
    bool Crowded(float x) const;

    // The damage factor of a fire: "1102" to "1107". The "1103" window opens on its owner.
    float DamageRate(bool held, platform::Behaviour& owner) const;
    // The cool-down factor after a fire that left bullets: "1302" to "1305".
    float CoolDownFactor(platform::Behaviour& owner) const;
    // The reload-time factor: "1502", "1505" to "1507".
    float ReloadFactor() const;
    // Penetration per mille of a fire from the set-up value: "1402" to "1406".
    int32_t PenetrationRate(bool held, int32_t origin) const;

    // Sets the skill's flag for value_02 seconds; a later window's start does not extend an earlier one.
    static platform::Routine SkillWindow(std::string id);

    bool arcade() const { return arcade_; }

private:
    // The skill, unless the battle is arcade and it is not counted there.
    const SkillData* Outside(std::string_view id) const;
    // The window skill's factor 1 + value_03: open, or opened now by chance.
    static bool WindowOpen(std::string_view id, platform::Behaviour& owner);

    bool arcade_;
    bool raid_ = false;
};
