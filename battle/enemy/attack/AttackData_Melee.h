#pragma once

#include "battle/enemy/attack/AttackArea.h"

// The melee blow: the area is its own blow (a collider around the enemy, with an optional blow
// animation) and hurts only in the window the melee attack opens.
class AttackData_Melee : public AttackArea {
public:
    AttackData_Melee() { strAnimName_AreaDamage.clear(); }

    // The blow animation, only when the template gives one.
    void StartDamageArea();
    void AreaOff() { EnableDamageCollide(false); }

    float fTime_Hit = 0.5f;
    float fDurTime_Hit = 0.5f;
    float fTime_WaitAnim = 0.f;
    bool bFinishSound = false;

protected:
    void Awake() override;
};
