/*
 * Reuses CtrEffect's playback and return to the pool, adding a floor part set to a given world
 * height and its own mirroring.
 */
#include "battle/effects/CtrEffect_Floor.h"

#include "battle/effects/EffectPlacement.h"

void CtrEffect_Floor::StartEffect(bool right, float posY) {
    bRight = right;
    CalculateZPos();
    if (platform::GameObject* floor = tfFloor.get()) {
        platform::Vector3 position = floor->transform().position();
        // Only y is replaced; x and z stay.
        position.y = posY;
        floor->transform().position(position);
    }
    PlayAll();
}

void CtrEffect_Floor::CalculateZPos() {
    EffectPlacement::DepthByHeight(*myTransform);
    myTransform->localScale({bRight ? -1.f : 1.f, 1.f, 1.f});
}
