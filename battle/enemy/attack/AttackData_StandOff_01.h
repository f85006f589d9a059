#pragma once

#include "battle/enemy/attack/ThrowAttackArea.h"

// The stand-off throw: the marker waits where the survivor stood while the enemy throws onto it.
class AttackData_StandOff_01 : public ThrowAttackArea {
public:
    // From the throw trigger to the release.
    float fTime_ThrowAnim = 1.8f;
};
