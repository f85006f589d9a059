/*
 * Plays the fuse on the marker, then the blow together with a pooled explosion. Awake replaces the
 * default fuse time with the measured animation length, or with 0 when the marker has no skeleton.
 */
#include "battle/enemy/attack/AttackData_SelfBomb_01.h"

#include "battle/effects/CtrEffect.h"
#include "battle/pool/PoolingSystem.h"

void AttackData_SelfBomb_01::Awake() {
    FindMarkedParts();
    fTime_AreaBomb = LengthOf(aniArea_Aim, strAnimName_AreaBomb);
    fTime_Damage = LengthOf(aniArea_Damage, strAnimName_AreaDamage);
}

void AttackData_SelfBomb_01::PlayAnim_AreaBomb() {
    ShowArea(true);
    PlayOn(aniArea_Aim, strAnimName_AreaBomb, false);
}

void AttackData_SelfBomb_01::AreaOff() {
    ShowArea(false);
    ShowAreaDamage(false);
}

void AttackData_SelfBomb_01::StartDamageArea() {
    // The blow comes first and does not depend on the pool: without a copy only the explosion is
    // left out. The collider is not touched here; EnableDamageCollide governs it separately.
    PlayBlow();
    PoolingSystem* pool = PoolingSystem::Instance();
    platform::GameObject* blast =
        pool != nullptr ? pool->InstantiateAPS(kExplosion, GetPosition_Area()) : nullptr;
    if (blast == nullptr) {
        return;
    }
    if (CtrEffect* effect = blast->GetComponent<CtrEffect>()) {
        effect->StartEffect(true);
    }
}
