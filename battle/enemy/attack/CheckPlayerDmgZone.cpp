#include "battle/enemy/attack/CheckPlayerDmgZone.h"

#include "battle/enemy/CtrEnermyAttack.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/scene/GameObject.h"

void CheckPlayerDmgZone::OnTriggerEnter2D(platform::Collider2D& other) {
    if (!other.gameObject().CompareTag(kPlayerTag)) {
        return;
    }
    if (CtrEnermyAttack* attack = ctrEnermyAttack.get()) {
        attack->DamageToPlayer();
    }
    // Only the survivor spends the zone: the enemy's own zones overlap it all the time.
    if (type == PlayerDmgZoneType::Once) {
        if (platform::Collider2D* own = gameObject().GetComponent<platform::Collider2D>()) {
            own->enabled(false);
        }
    }
}
