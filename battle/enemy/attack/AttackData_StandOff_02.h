#pragma once

#include <string>

#include "battle/enemy/attack/ThrowAttackArea.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/scene/Ref.h"

// A second stand-off area. No attack drives it; the enemy's death switches it off, and the template's
// animation events may call its operations.
class AttackData_StandOff_02 : public ThrowAttackArea {
public:
    // The second blow, when the template gives one.
    void StartDamageAreaType01();

    std::string strAnimName_AreaDamage_Type01 = "Z_Gorilla_Attack_Eff2";
    // Set on the template; may be empty.
    platform::Ref<platform::SkeletonAnimation> aniArea_Damage_Type01;
};
