#pragma once

#include <cstdint>

#include "battle/enemy/EnermyAttackDataBase.h"
#include "battle/enemy/attack/AttackData_Dash.h"
#include "battle/enemy/attack/AttackData_Jump.h"
#include "battle/enemy/attack/AttackData_Melee.h"
#include "battle/enemy/attack/AttackData_Mine.h"
#include "battle/enemy/attack/AttackData_SelfBomb_01.h"
#include "battle/enemy/attack/AttackData_StandOff_01.h"
#include "battle/enemy/attack/AttackData_StandOff_02.h"
#include "platform/animation/Animator.h"
#include "platform/math/Vector3.h"
#include "platform/navigation/NavAgent2D.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Transform.h"

class CtrEnermy;

// An enemy's attacks. The unit's AI tick hands over the attack record it picked; the controller plays it
// as a timed routine: it stops the enemy, drives its animator, places and shows the attack area, opens
// the area's damage window and at the end repeats the attack or rests and hands the chase back. The
// survivor is hurt only through the areas' damage zones, which call DamageToPlayer.
//
// Attack types: 0 melee, 1 stand-off throw, 3 dash, 4 jump, 6 self-bomb, 7 mine drop; any other starts
// nothing and the unit keeps chasing.
class CtrEnermyAttack : public platform::Behaviour {
public:
    // The one wait of every mine drop.
    static constexpr float kMineWait = 3.f;
    // The longest rest after an attack whose target has left its window.
    static constexpr float kMaxRest = 2.f;
    // Attacks of enemies up to this id meet the survivor's knife.
    static constexpr int32_t kKnifeIdMax = 1999;

    void AttackFromData(const EnermyAttackDataBase& record);
    // The damage of a form without an AI tick.
    void SetDamage(const EnermyAttackDataBase& record);
    // Ends whatever attack runs, at death, and switches every area off.
    void FinishData();
    // The self-bomb of a death-type-1 unit; it books the kill and returns the unit itself.
    void DeathSelfBomb();
    void DamageToPlayer();
    void CalculateRotateAndDistance();

    // For the battle log: how many attacks this controller has begun, and the kind of the last one.
    int32_t attacksStarted() const { return attacksStarted_; }
    const char* lastAttackKind() const { return lastAttackKind_; }

    // --- Fields, in their declared order ---
    platform::Ref<CtrEnermy> ctrEnermy;
    platform::Ref<platform::Animator> animatorEnermy;
    platform::Ref<platform::NavAgent2D> agent;
    platform::Transform* myTransform = nullptr;
    platform::Ref<AttackData_Melee> attackData_Melee;
    platform::Ref<AttackData_Jump> attackData_Jump;
    platform::Ref<AttackData_Dash> attackData_Dash;
    platform::Ref<AttackData_Mine> attackData_Mine;
    platform::Ref<AttackData_SelfBomb_01> attackData_SelfBomb_01;
    platform::Ref<AttackData_StandOff_01> attackData_StandOff01;
    platform::Ref<AttackData_StandOff_02> attackData_StandOff02;
    float damage = 0.f;
    float fDistance = 0.f;
    platform::Vector3 targetDirection;
    float fAttackRange = 1.f;
    float fAttackRangeMin = 0.f;
    float fAttackDelay = 1.f;

protected:
    void Awake() override;

private:
    using AttackRoutine = platform::Routine (CtrEnermyAttack::*)();

    platform::Routine ProcessAttack_Type01();
    platform::Routine ProcessAttack_Type02();
    platform::Routine ProcessAttack_Type03();
    platform::Routine ProcessAttack_Type04();
    platform::Routine ProcessAttack_Type05();
    platform::Routine ProcessAttack_Type06();
    platform::Routine ProcessDeath_SelfBomb();

    // The routine of an attack type, or none; a type whose area the template lacks is a content error.
    AttackRoutine RoutineOf(int32_t attackType);
    // Fuse, blast and the unit's return to the pool: the end of both self-bombs.
    platform::Routine SelfBombBlast();
    // Repeats the attack while the target stays in its window, else rests and resumes the chase. (No
    // argument of a type with a destructor: g++ 12 may destroy such a temporary of a co_await twice.)
    platform::Routine RepeatOrRest(AttackRoutine again);
    // The aimed attacks' first step: the marker where the survivor stands ("in" only when it moves).
    void PlaceAimedArea(AimedAttackArea& area);
    void ResumeChase();
    // Stops the agent and turns the unit from chasing to attacking.
    void StandToAttack();
    void Began(const char* kind);
    void SetTrigger(const char* name);
    void SetBool(const char* name, bool value);
    void PlayAttackSound();
    void PlayFinishSound();
    float DamageOf(const EnermyAttackDataBase& record) const;
    platform::Vector3 TargetPosition() const;

    int32_t attacksStarted_ = 0;
    const char* lastAttackKind_ = "";
    // A content error is logged once per enemy.
    bool reportedMissingArea_ = false;
};
