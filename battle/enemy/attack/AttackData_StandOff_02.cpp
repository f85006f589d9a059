/*
 * Shows and plays the second blow once, doing nothing when the template gives no skeleton for it.
 */
#include "battle/enemy/attack/AttackData_StandOff_02.h"

void AttackData_StandOff_02::StartDamageAreaType01() {
    if (!aniArea_Damage_Type01.alive()) {
        return;
    }
    aniArea_Damage_Type01->gameObject().SetActive(true);
    PlayOn(aniArea_Damage_Type01, strAnimName_AreaDamage_Type01, false);
}
