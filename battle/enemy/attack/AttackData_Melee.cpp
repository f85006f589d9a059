/*
 * Prepares the melee collider switched off and plays the optional blow animation.
 */
#include "battle/enemy/attack/AttackData_Melee.h"

void AttackData_Melee::Awake() {
    FindPlainParts();
    EnableDamageCollide(false);
}

void AttackData_Melee::StartDamageArea() {
    if (!aniArea_Damage.alive()) {
        return;
    }
    // Activates the skeleton's own object, which need not be the area object.
    aniArea_Damage->gameObject().SetActive(true);
    PlayOn(aniArea_Damage, strAnimName_AreaDamage, false);
}
