#pragma once

#include "battle/enemy/attack/AimedAttackArea.h"

// The jump: the marker waits where the survivor stood, the enemy lands on it and the blow hurts for a
// tenth of a second less than its animation.
class AttackData_Jump : public AimedAttackArea {
public:
    float fTime_JumpReady = 1.f;
    float fTime_JumpMove = 0.6f;

protected:
    void Awake() override;
};
