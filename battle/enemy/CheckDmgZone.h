#pragma once

#include <cstdint>

#include "battle/enemy/DmgZoneType.h"
#include "platform/math/Vector3.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

class CtrEnermy;

// One damage collider of an enemy: shots and bombs hit the zone, and the zone hands the hit to its unit
// by its type. A dead unit takes no hits.
class CheckDmgZone : public platform::Behaviour {
public:
    // A plain hit of damage at the hit point.
    void Damage(float damage, platform::Vector3 position);
    // A special bullet of the survivor's weapon type (0 pistol, 1 shotgun, 2 rifle, 3 sniper).
    void DamageSpecialBullet(int32_t weaponType, platform::Vector3 position, bool show);

    platform::Ref<CtrEnermy> ctrEnermy;
    DmgZoneType type = DmgZoneType::Body;
    platform::Ref<platform::Collider2D> thisCollider;

private:
    // One more head kill for the group, and for the stage in stage battles.
    static void CountHeadKill();
};
