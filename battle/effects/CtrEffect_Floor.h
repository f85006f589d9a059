#pragma once

#include "battle/effects/CtrEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// A pooled particle effect with a part that lies on the floor under the hit (a blood splash). It mirrors
// by scale, and in the opposite sense from the other effects.
class CtrEffect_Floor : public CtrEffect {
public:
    // Faces, puts the floor part at the world height posY and plays.
    void StartEffect(bool right, float posY);

    platform::Ref<platform::GameObject> tfFloor;

protected:
    // Depth, then local scale (-1, 1, 1) facing right and (1, 1, 1) facing left.
    void CalculateZPos() override;
};
