#pragma once

#include "battle/player/CtrPlayerAttack.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

// The fielded survivor of a battle scene, one per scene. Here only the flags the scene controller reads
// and writes; the survivor's movement, items and damage fill in the rest.
class CtrPlayer : public platform::Behaviour {
public:
    // The scene's survivor, or null.
    static CtrPlayer* Instance() { return instance_.get(); }

    // Dead: the pause does nothing.
    bool bDie = false;
    // Held still: no moving or shooting.
    bool bLock = false;
    // Firing special bullets.
    bool bSpecialBulletMode = false;
    // A bomb was brought and is not used up: the HUD shows its button.
    bool bBattleItem_Bomb = false;
    platform::Ref<CtrPlayerAttack> ctrPlayerAttack;
    // The walking speed after set-up and the current one, in units per second.
    float fOriginSpeed = 2.f;
    float fSpeed = 2.f;
    platform::Transform* myTransform = nullptr;

    void AddSpeedRate(float _rate) { fSpeed = fOriginSpeed * _rate; }

protected:
    void Awake() override {
        instance_ = this;
        myTransform = &transform();
    }

private:
    static inline platform::Ref<CtrPlayer> instance_;
};
