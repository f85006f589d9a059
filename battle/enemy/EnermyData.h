#pragma once

#include <string>

// An enemy kind's values, copied from its `enermy` row; the defaults stay when the row is missing.
struct EnermyData {
    // 0 ordinary, 1 two-form.
    int enermyType = 0;
    int moveType = 0;
    // 1: blows itself up on death.
    int deathType = 0;
    std::string skinName = "null";
    // `enermy_attack` row names, or "null".
    std::string attackType01 = "null";
    std::string attackType02 = "null";
    std::string attackType03 = "null";
    // An `enermy_defence` row name, or "null".
    std::string defenceType = "null";
    float originHealth = 1000.f;
    float originMoveSpeed = 0.5f;
    float addHealth = 0.1f;
    float addMoveSpeed = 0.1f;
};
