/*
 * Prepares the dash's collider and switches it off, so it hurts nobody until an attack enables it.
 */
#include "battle/enemy/attack/AttackData_Dash.h"

void AttackData_Dash::Awake() {
    FindPlainParts();
    EnableDamageCollide(false);
}
