#pragma once

#include <cstdint>

// One skill summed over the team for the fielded survivor.
class SkillData {
public:
    SkillData(int32_t skillID, float value_01, float value_02, float value_03)
        : skillID(skillID), value_01(value_01), value_02(value_02), value_03(value_03) {}

    void AddValue(float add_01, float add_02, float add_03) {
        value_01 += add_01;
        value_02 += add_02;
        value_03 += add_03;
    }

    int32_t skillID;
    float value_01;
    float value_02;
    float value_03;
    // Set and cleared by the battle while the skill's effect is in force.
    bool bApply = false;
};
