#pragma once

#include "battle/enemy/attack/AttackArea.h"
#include "platform/math/Vector3.h"

// The dash: a collider that travels with the enemy and hurts while the run lasts.
class AttackData_Dash : public AttackArea {
public:
    void AreaOff() { EnableDamageCollide(false); }

    float fTime_DashReady = 1.6f;
    bool bFinishSound = false;
    // Where the survivor stood when the wind-up began; the run goes there.
    platform::Vector3 vecTargetPos;

protected:
    void Awake() override;
};
