#include "battle/enemy/attack/AttackData_Jump.h"

namespace {

// The blow's last tenth hurts no more.
constexpr float kBlowTail = 0.1f;

}  // namespace

void AttackData_Jump::Awake() {
    AimedAttackArea::Awake();
    fTime_Damage -= kBlowTail;
    EnableDamageCollide(false);
}
