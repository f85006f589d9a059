#pragma once

#include <cstdint>

// One skill of a survivor, as its char_skill row gives it for the survivor's grade. Not saved: rebuilt
// from the table whenever the survivor's skills are.
class PlayerSkillInfo {
public:
    int32_t skillID = -1;
    // The survivor level from which the skill works; -1 from the start.
    int32_t unlockLevel = -1;
    // Whom it acts on: 0 its own survivor, 1 survivors of the same weapon type, 2 the whole team.
    int32_t targetType = 0;
    float value_01 = -1.f;
    float value_02 = -1.f;
    float value_03 = -1.f;
};
