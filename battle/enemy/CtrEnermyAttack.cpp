/*
 * Carries out an enemy's attacks as routines that wait between wind-up, damage window and
 * recovery. AttackFromData copies the chosen record into the fields, and RoutineOf finds the
 * routine for its type. An attack puts the unit in the standing state, which holds off its AI
 * tick, and switches its area's collider on for the damage window. Melee, throw, jump and dash
 * then go through RepeatOrRest, which strikes again or returns to the chase; the mine goes
 * straight back to the chase, and the self-bomb ends the unit.
 */
#include "battle/enemy/CtrEnermyAttack.h"

#include <string>
#include <utility>

#include "battle/enemy/CtrEnermy.h"
#include "battle/enemy/CtrEnermySound.h"
#include "battle/enemy/MgrEnermy.h"
#include "battle/player/CtrPlayer.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Wait.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"

namespace {

// The melee reaches a target only within this height of the enemy.
constexpr float kMeleeBand = 0.5f;
// Squared distances below this count as the same place.
constexpr float kSamePlace = 1e-10f;
constexpr float kNoDirection = 1e-5f;
// A dash runs 10 units a second.
constexpr float kDashSecondsPerUnit = 0.1f;

bool SoundMuted() {
    return World::Instance()->isSOUNDmute;
}

}  // namespace

void CtrEnermyAttack::Awake() {
    platform::GameObject& self = gameObject();
    ctrEnermy = self.GetComponent<CtrEnermy>();
    agent = self.GetComponent<platform::NavAgent2D>();
    myTransform = &transform();
    if (self.childCount() > 0) {
        animatorEnermy = self.GetChild(0).GetComponent<platform::Animator>();
    }
    attackData_Melee = self.GetComponent<AttackData_Melee>();
    attackData_Jump = self.GetComponent<AttackData_Jump>();
    attackData_Dash = self.GetComponent<AttackData_Dash>();
    attackData_Mine = self.GetComponent<AttackData_Mine>();
    attackData_SelfBomb_01 = self.GetComponent<AttackData_SelfBomb_01>();
    attackData_StandOff01 = self.GetComponent<AttackData_StandOff_01>();
    attackData_StandOff02 = self.GetComponent<AttackData_StandOff_02>();
}

// Linear in the unit's level: 10 damage with 0.5 per level makes 20 at level 20. Without a unit
// the level counts as 0.
float CtrEnermyAttack::DamageOf(const EnermyAttackDataBase& record) const {
    const float level = ctrEnermy.alive() ? static_cast<float>(ctrEnermy->level) : 0.f;
    return record.originDamage + record.addDamage * level;
}

void CtrEnermyAttack::SetDamage(const EnermyAttackDataBase& record) {
    damage = DamageOf(record);
}

// The numbers are kept in fields because the routines need them after their waits, and a repeated
// attack runs on them without seeing the record again.
void CtrEnermyAttack::AttackFromData(const EnermyAttackDataBase& record) {
    fAttackRange = record.attackRange;
    fAttackRangeMin = record.attackRangeMin;
    fAttackDelay = record.originAttackDelay;
    damage = DamageOf(record);
    if (const AttackRoutine routine = RoutineOf(record.attackType)) {
        StartCoroutine((this->*routine)());
    }
}

// The type numbers do not follow the routine names: 3 is the dash in ProcessAttack_Type04 and 4
// the jump in ProcessAttack_Type03. Unlisted types give null and start nothing. A routine is
// handed out only when its area is present, and most of the routines rely on that by using the
// area without a check of their own.
CtrEnermyAttack::AttackRoutine CtrEnermyAttack::RoutineOf(int32_t attackType) {
    bool present = false;
    AttackRoutine routine = nullptr;
    switch (attackType) {
        case 0:
            present = attackData_Melee.alive();
            routine = &CtrEnermyAttack::ProcessAttack_Type01;
            break;
        case 1:
            present = attackData_StandOff01.alive();
            routine = &CtrEnermyAttack::ProcessAttack_Type02;
            break;
        case 3:
            present = attackData_Dash.alive();
            routine = &CtrEnermyAttack::ProcessAttack_Type04;
            break;
        case 4:
            present = attackData_Jump.alive();
            routine = &CtrEnermyAttack::ProcessAttack_Type03;
            break;
        case 6:
            present = attackData_SelfBomb_01.alive();
            routine = &CtrEnermyAttack::ProcessAttack_Type05;
            break;
        case 7:
            present = attackData_Mine.alive();
            routine = &CtrEnermyAttack::ProcessAttack_Type06;
            break;
        default:
            return nullptr;
    }
    if (!present) {
        // Reported once per component, since the AI tick could ask for the same attack twice a
        // second.
        if (!reportedMissingArea_) {
            reportedMissingArea_ = true;
            platform::Log::Error("[CtrEnermyAttack] " + gameObject().name() +
                                 " has no area for attack type " + std::to_string(attackType));
        }
        return nullptr;
    }
    return routine;
}

// A routine stopped during a wait never reaches its own AreaOff, so the areas are switched off
// here. Stopping comes first, so that no routine can turn an area on again. A death bomb already
// under way would be stopped too, and its unit would not reach Die_SelfBomb; call this before
// DeathSelfBomb, not after.
void CtrEnermyAttack::FinishData() {
    StopAllCoroutines();
    if (AttackData_Melee* melee = attackData_Melee.get()) {
        melee->AreaOff();
    }
    if (AttackData_Dash* dash = attackData_Dash.get()) {
        dash->AreaOff();
    }
    if (AttackData_StandOff_01* first = attackData_StandOff01.get()) {
        first->AreaOff();
    }
    if (AttackData_StandOff_02* second = attackData_StandOff02.get()) {
        second->AreaOff();
    }
    if (AttackData_Jump* jump = attackData_Jump.get()) {
        jump->AreaOff();
    }
    if (AttackData_SelfBomb_01* bomb = attackData_SelfBomb_01.get()) {
        bomb->AreaOff();
    }
    if (AttackData_Mine* mine = attackData_Mine.get()) {
        mine->AreaOff();
    }
}

void CtrEnermyAttack::DeathSelfBomb() {
    if (attackData_SelfBomb_01.alive()) {
        StartCoroutine(ProcessDeath_SelfBomb());
        return;
    }
    // Without its bomb the unit would never leave the battle nor count towards its quota.
    platform::Log::Error("[CtrEnermyAttack] " + gameObject().name() +
                         " dies by self-bomb but has no bomb area");
    // Keeps the order of the bomb routine: the manager hears of the kill before the unit finishes
    // its death.
    if (MgrEnermy* enemies = MgrEnermy::Instance(); enemies != nullptr && ctrEnermy.alive()) {
        enemies->KillEnermy(ctrEnermy.get());
    }
    if (CtrEnermy* unit = ctrEnermy.get()) {
        unit->Die_SelfBomb();
    }
}

// Uses the damage left by the last AttackFromData or SetDamage, so one of them must run before a
// hit is passed on. The knife defence applies only to units with an id up to kKnifeIdMax, and it
// receives the unit as well.
void CtrEnermyAttack::DamageToPlayer() {
    CtrPlayer* player = CtrPlayer::Instance();
    CtrEnermy* unit = ctrEnermy.get();
    if (player == nullptr || unit == nullptr) {
        return;
    }
    if (unit->id <= kKnifeIdMax && player->bBattleItem_Knife) {
        player->DefenceKnife(damage, *unit);
    } else {
        player->PlayerDamage(damage);
    }
}

// With no target the unit's own position is returned, so callers measure a distance of 0 and need
// no null check.
platform::Vector3 CtrEnermyAttack::TargetPosition() const {
    const CtrEnermy* unit = ctrEnermy.get();
    if (unit == nullptr || !unit->targetTransform.alive()) {
        return myTransform->position();
    }
    return unit->targetTransform->transform().position();
}

void CtrEnermyAttack::CalculateRotateAndDistance() {
    // Measured on the ground, as the unit measures its chase.
    platform::Vector3 toTarget = TargetPosition() - myTransform->position();
    toTarget.z = 0.f;
    fDistance = toTarget.magnitude();
    targetDirection = fDistance > kNoDirection ? toTarget / fDistance : platform::Vector3::zero();
    if (animatorEnermy.alive()) {
        animatorEnermy->transform().localEulerY(targetDirection.x < 0.f ? 0.f : 180.f);
    }
}

void CtrEnermyAttack::SetTrigger(const char* name) {
    if (animatorEnermy.alive()) {
        animatorEnermy->SetTrigger(name);
    }
}

void CtrEnermyAttack::SetBool(const char* name, bool value) {
    if (animatorEnermy.alive()) {
        animatorEnermy->SetBool(name, value);
    }
}

void CtrEnermyAttack::PlayAttackSound() {
    if (CtrEnermy* unit = ctrEnermy.get(); unit != nullptr && unit->ctrSound.alive()) {
        unit->ctrSound->AttackSound();
    }
}

void CtrEnermyAttack::PlayFinishSound() {
    CtrEnermy* unit = ctrEnermy.get();
    // This plays the source directly, so the mute setting has to be tested here.
    if (SoundMuted() || unit == nullptr || !unit->ctrSound.alive() || !unit->ctrSound->finishSound.alive()) {
        return;
    }
    unit->ctrSound->finishSound->Play();
}

void CtrEnermyAttack::Began(const char* kind) {
    ++attacksStarted_;
    lastAttackKind_ = kind;
}

// With bMove off and bAttack on, UpdateMonsterAI returns early and sends the agent nowhere. An
// attack that the unit survives must therefore end in ResumeChase, or the unit would stand for
// good.
void CtrEnermyAttack::StandToAttack() {
    if (agent.alive()) {
        agent->Stop();
    }
    if (CtrEnermy* unit = ctrEnermy.get()) {
        unit->bMove = false;
        unit->bAttack = true;
    }
    SetBool("Move", false);
}

void CtrEnermyAttack::ResumeChase() {
    if (CtrEnermy* unit = ctrEnermy.get()) {
        unit->bAttack = false;
        unit->bMove = true;
    }
    SetBool("Move", true);
    // The destination is set at once, which saves the unit from idling until the next tick, up to
    // half a second away.
    if (agent.alive()) {
        const platform::Vector3 target = TargetPosition();
        agent->SetDestination({target.x, target.y});
    }
}

// The survivor is measured again after the attack, with the range still held from the record. The
// unit remains in the attacking state through the rest as well, so the AI tick cannot start a
// second attack beside this one.
platform::Routine CtrEnermyAttack::RepeatOrRest(AttackRoutine again) {
    CalculateRotateAndDistance();
    if (fAttackRangeMin <= fDistance && fDistance < fAttackRange) {
        // The repeat is started as a routine of its own and not awaited, so a long series of
        // attacks does not nest one inside another.
        StartCoroutine((this->*again)());
        co_return;
    }
    // The throw's marker is switched off once more before its rest.
    if (again == &CtrEnermyAttack::ProcessAttack_Type02 && attackData_StandOff01.alive()) {
        attackData_StandOff01->AreaOff();
    }
    co_await platform::WaitForSeconds(platform::Engine::Current().random().RangeFloat(0.f, kMaxRest));
    ResumeChase();
}

platform::Routine CtrEnermyAttack::ProcessAttack_Type01() {
    const platform::Ref<AttackData_Melee> melee = attackData_Melee;
    const float targetY = TargetPosition().y;
    const float ownY = myTransform->position().y;
    // With the enemy at height 0, targets from -0.5 up to but not including 0.5 can be hit. A
    // repeat passes this test too, and by then the unit is still standing to attack; ResumeChase
    // clears that state, where a bare return would leave it stuck.
    if (!melee.alive() || targetY < ownY - kMeleeBand || targetY >= ownY + kMeleeBand) {
        ResumeChase();
        co_return;
    }
    StandToAttack();
    SetTrigger("Attack");
    Began("melee");
    co_await platform::WaitForSeconds(melee->fTime_Hit);

    PlayAttackSound();
    melee->StartDamageArea();
    melee->EnableDamageCollide(true);
    if (melee->bFinishSound) {
        PlayFinishSound();
    }
    // The collider stays on for this wait only; the two waits after it are recovery, during which
    // the swing no longer hurts.
    co_await platform::WaitForSeconds(melee->fDurTime_Hit);

    melee->EnableDamageCollide(false);
    if (melee->fTime_WaitAnim != 0.f) {
        co_await platform::WaitForSeconds(melee->fTime_WaitAnim);
    }
    co_await platform::WaitForSeconds(fAttackDelay);
    co_await RepeatOrRest(&CtrEnermyAttack::ProcessAttack_Type01);
}

// The collider goes off before the area is moved, so the move itself hits nobody. The area stays
// where the survivor stands at this moment, which leaves time to walk out of it.
void CtrEnermyAttack::PlaceAimedArea(AimedAttackArea& area) {
    if (agent.alive()) {
        agent->Stop();
    }
    area.EnableDamageCollide(false);
    const platform::Vector3 target = TargetPosition();
    // The entry animation is skipped when the area is already within 0.00001 units of the target,
    // as in a repeat against a survivor who has not moved.
    if ((area.GetPosition_Area() - target).sqrMagnitude() >= kSamePlace) {
        area.PlayAnim_AreaIn();
    }
    area.SetPosition_Area(target.x, target.y, target.z);
    StandToAttack();
}

platform::Routine CtrEnermyAttack::ProcessAttack_Type02() {
    const platform::Ref<AttackData_StandOff_01> area = attackData_StandOff01;
    PlaceAimedArea(*area);
    Began("throw");
    co_await platform::WaitForSeconds(area->fTime_AreaIn);

    SetTrigger("AttackStandOff");
    area->PlayAnim_AreaIdle();
    co_await platform::WaitForSeconds(area->fTime_ThrowAnim);

    PlayAttackSound();
    area->StartThrowObject();
    co_await platform::WaitForSeconds(area->fTime_Throw);

    // The area does no damage while the object is in flight; its collider comes on when the throw
    // time is over.
    area->StopThrowObject();
    area->EnableDamageCollide(true);
    co_await platform::WaitForSeconds(area->fTime_Damage);

    area->EnableDamageCollide(false);
    area->AreaOff();
    co_await platform::WaitForSeconds(fAttackDelay);
    co_await RepeatOrRest(&CtrEnermyAttack::ProcessAttack_Type02);
}

platform::Routine CtrEnermyAttack::ProcessAttack_Type03() {
    const platform::Ref<AttackData_Jump> area = attackData_Jump;
    PlaceAimedArea(*area);
    Began("jump");
    co_await platform::WaitForSeconds(area->fTime_AreaIn);

    SetTrigger("AttackJump");
    PlayAttackSound();
    area->PlayAnim_AreaIdle();
    co_await platform::WaitForSeconds(area->fTime_JumpReady);

    if (CtrEnermy* unit = ctrEnermy.get(); unit != nullptr && unit->ctrSound.alive()) {
        unit->ctrSound->JumpStartSound();
    }
    // The leap goes to the marked spot, not to where the survivor is by now. The wait below lasts
    // as long as the move, so the landing sound and the damage begin on arrival.
    platform::TransformTween::Move(*myTransform, area->GetPosition_Area(), area->fTime_JumpMove)
        .SetEase(platform::Ease::Linear);
    co_await platform::WaitForSeconds(area->fTime_JumpMove);

    if (CtrEnermy* unit = ctrEnermy.get(); unit != nullptr && unit->ctrSound.alive()) {
        unit->ctrSound->JumpEndSound();
    }
    area->StartDamageArea();
    area->EnableDamageCollide(true);
    co_await platform::WaitForSeconds(area->fTime_Damage);

    area->EnableDamageCollide(false);
    area->AreaOff();
    PlayAttackSound();
    co_await platform::WaitForSeconds(fAttackDelay);
    co_await RepeatOrRest(&CtrEnermyAttack::ProcessAttack_Type03);
}

platform::Routine CtrEnermyAttack::ProcessAttack_Type04() {
    const platform::Ref<AttackData_Dash> area = attackData_Dash;
    StandToAttack();
    CalculateRotateAndDistance();
    // Time and target are both taken before the ready wait and must stay a pair: 4 units away
    // gives a run of 0.4 s. A target read later would change the speed of the dash.
    const float run = fDistance * kDashSecondsPerUnit;
    area->vecTargetPos = TargetPosition();
    SetBool("AttackDash", true);
    Began("dash");
    co_await platform::WaitForSeconds(area->fTime_DashReady);

    PlayAttackSound();
    platform::TransformTween::Move(*myTransform, area->vecTargetPos, run).SetEase(platform::Ease::Linear);
    // The collider is on for the whole run, so the dash can hit anywhere along its path and not
    // just at its end.
    area->EnableDamageCollide(true);
    co_await platform::WaitForSeconds(run);

    area->EnableDamageCollide(false);
    SetBool("AttackDash", false);
    if (area->bFinishSound) {
        PlayFinishSound();
    }
    co_await platform::WaitForSeconds(fAttackDelay);
    co_await RepeatOrRest(&CtrEnermyAttack::ProcessAttack_Type04);
}

platform::Routine CtrEnermyAttack::ProcessAttack_Type05() {
    StandToAttack();
    CtrEnermy* unit = ctrEnermy.get();
    if (unit != nullptr) {
        // Marked dead before the bomb goes off, so the AI tick and the damage zones ignore the
        // unit during the waits. There is no way back to the chase from here.
        unit->bDie = true;
        if (MgrEnermy* enemies = MgrEnermy::Instance()) {
            enemies->KillEnermy(unit);
        }
    }
    SetTrigger("Die");
    Began("self-bomb");
    co_await SelfBombBlast();
}

// Reports the kill and runs the same blast as the self-bomb attack, but sets neither bDie nor the
// Die trigger itself.
platform::Routine CtrEnermyAttack::ProcessDeath_SelfBomb() {
    if (MgrEnermy* enemies = MgrEnermy::Instance(); enemies != nullptr && ctrEnermy.alive()) {
        enemies->KillEnermy(ctrEnermy.get());
    }
    Began("death-bomb");
    co_await SelfBombBlast();
}

platform::Routine CtrEnermyAttack::SelfBombBlast() {
    const platform::Ref<AttackData_SelfBomb_01> area = attackData_SelfBomb_01;
    area->PlayAnim_AreaBomb();
    co_await platform::WaitForSeconds(area->fTime_AreaBomb);

    area->StartDamageArea();
    area->EnableDamageCollide(true);
    co_await platform::WaitForSeconds(area->fTime_Damage);

    area->EnableDamageCollide(false);
    area->AreaOff();
    // The unit is finished last: both waits have to run out first for the blast to play and do its
    // damage.
    if (CtrEnermy* unit = ctrEnermy.get()) {
        unit->Die_SelfBomb();
    }
}

platform::Routine CtrEnermyAttack::ProcessAttack_Type06() {
    const platform::Ref<AttackData_Mine> mine = attackData_Mine;
    const int32_t draw = platform::Engine::Current().random().RangeInt(0, 1000);
    // rateSpawn is in thousandths: 300 drops a mine in about 30 percent of the tries. A failed
    // draw goes straight back to the chase, and a later tick may draw again while the range still
    // fits.
    if (draw < mine->rateSpawn) {
        StandToAttack();
        SetTrigger("AttackMine");
        Began("mine");
        mine->StartDropMine();
        co_await platform::WaitForSeconds(kMineWait);
    }
    ResumeChase();
}
