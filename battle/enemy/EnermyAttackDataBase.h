#pragma once

// One attack of an enemy, copied from its `enermy_attack` row. It is chosen while
// attackRangeMin <= distance < attackRange.
struct EnermyAttackDataBase {
    int attackType = 0;
    float originDamage = 10.f;
    float originAttackDelay = 1.f;
    float addDamage = 0.1f;
    float attackRange = 1.f;
    float attackRangeMin = 0.f;
};
