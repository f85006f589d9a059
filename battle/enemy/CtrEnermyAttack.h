#pragma once

#include "battle/enemy/EnermyAttackDataBase.h"
#include "platform/scene/Behaviour.h"

// An enemy's attacks. Here only the calls the unit makes; the attack routines fill in the rest.
class CtrEnermyAttack : public platform::Behaviour {
public:
    // Plays the attack of the record.
    void AttackFromData(const EnermyAttackDataBase& /*record*/) {}
    // Ends whatever attack runs, at death.
    void FinishData() {}
    // The damage a form without an AI tick deals.
    void SetDamage(const EnermyAttackDataBase& /*record*/) {}
    // The self-bomb of a death-type-1 unit; it books the kill and returns the unit itself.
    void DeathSelfBomb() {}
};
