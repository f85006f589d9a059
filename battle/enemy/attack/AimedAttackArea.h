#pragma once

#include <string>

#include "battle/enemy/attack/AttackArea.h"

// An area with an aim marker that appears and waits where the blow will land, then shows the blow.
class AimedAttackArea : public AttackArea {
public:
    void PlayAnim_AreaIn();
    void PlayAnim_AreaIdle();
    // Back under the enemy root, the marker and the blow hidden.
    void AreaOff();
    // Shows the blow and plays it once, back under the enemy root.
    void StartDamageArea();

    std::string strAnimName_AreaIn = "Area2_In";
    std::string strAnimName_AreaIdle = "Area2_Idle";
    float fTime_AreaIn = 0.f;

protected:
    // Finds the parts and measures the marker's appearing and the blow.
    void Awake() override;
};
