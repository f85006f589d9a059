#pragma once

#include <string>

#include "battle/enemy/attack/AttackArea.h"

// The self-bomb: the marker under the enemy plays its fuse, then the blow hurts around it with a ground
// explosion from the pool. The area never leaves the enemy.
class AttackData_SelfBomb_01 : public AttackArea {
public:
    static constexpr const char* kExplosion = "CFXM_GroundExplosion";

    void PlayAnim_AreaBomb();
    void AreaOff();
    void StartDamageArea();

    std::string strAnimName_AreaBomb = "Bomb";
    float fTime_AreaBomb = 1.8f;

protected:
    void Awake() override;
};
