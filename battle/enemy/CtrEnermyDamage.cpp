/*
 * Takes hits out of an enemy's health or shield points and carries a death through to the pool.
 * Each damage method returns at once while bLoading is set; one that empties health calls Die or
 * Die_Velkrast, which differ only in the animator trigger they hand to DieWith. DieWith stops
 * whatever the enemy was doing and starts ProcessDie, which picks the ending: a change to the
 * second form, a self-bomb, or a return to the pool. The form change undoes the flags StandDead
 * set and brings the same object back with full health.
 */
#include "battle/effects/CtrTextDamage.h"
#include "battle/effects/CtrTextDamageAni.h"
#include "battle/enemy/CtrEnermy.h"
#include "battle/enemy/MgrEnermy.h"
#include "battle/pool/PoolingSystem.h"
#include "game_state/world/World.h"
#include "platform/tasks/Wait.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"

// The share of total health one special-mode hit takes. At 1000 health, types 0 and 2 take 334, so
// the third hit kills (1002); a plain 0.33 would leave 10 points and need a fourth. Type 1 needs
// five hits and type 3 two; an unknown type takes nothing.
float CtrEnermy::SpecialDamageRate(int32_t weaponType) {
    switch (weaponType) {
        case 0:
        case 2:
            return 0.334f;
        case 1:
            return 0.2f;
        case 3:
            return 0.5f;
        default:
            return 0.f;
    }
}

void CtrEnermy::ShowDamageText(const char* templateName, platform::Vector3 position, double value) {
    PoolingSystem* pool = PoolingSystem::Instance();
    platform::GameObject* text = pool != nullptr ? pool->InstantiateAPS(templateName, position) : nullptr;
    if (text == nullptr) {
        return;
    }
    // A text template carries one of two components, so both are tried; a template with neither
    // stays on screen without a value set here.
    if (CtrTextDamage* plain = text->GetComponent<CtrTextDamage>()) {
        plain->SetDamage(value);
    } else if (CtrTextDamageAni* head = text->GetComponent<CtrTextDamageAni>()) {
        head->SetDamage(value);
    }
}

// A kill by a head hit plays the head-kill sound in place of the plain one, so the two never sound
// for the same hit. Zero damage makes no sound and only brings up the health bar.
void CtrEnermy::DamageHead(float _damage) {
    if (bLoading) {
        return;
    }
    if (_damage != 0.f) {
        health -= _damage;
        if (health <= 0.f) {
            health = 0.f;
            if (ctrHitZone.alive()) {
                ctrHitZone->ShowVelkrastEffect();
            }
            Die_Velkrast();
        } else if (ctrHitZone.alive()) {
            ctrHitZone->ShowHitEffect();
        }
    }
    ShowHpBar();
}

void CtrEnermy::DamageBody(float _damage) {
    if (bLoading) {
        return;
    }
    // Unlike a head hit, a body hit gives its effect before the damage is looked at, so a hit of
    // zero damage is still heard.
    if (ctrHitZone.alive()) {
        ctrHitZone->ShowHitEffect();
    }
    if (_damage != 0.f) {
        health -= _damage;
        if (health <= 0.f) {
            health = 0.f;
            Die();
        }
    }
    ShowHpBar();
}

// The same as a body hit but silent: no hit effect is asked for.
void CtrEnermy::DamageSlow(float _damage) {
    if (bLoading) {
        return;
    }
    health -= _damage;
    if (health <= 0.f) {
        health = 0.f;
        Die();
    }
    ShowHpBar();
}

void CtrEnermy::DamageShield(float /*_damage*/) {
    if (bLoading) {
        return;
    }
    if (ctrDefence.alive()) {
        ctrDefence->StartHitEffect();
    }
    // A hit costs one point whatever its damage. With 10 points the fourth hit leaves 0.6 and
    // shows stage 1, the seventh leaves 0.3 and shows stage 2, and the tenth breaks the shield.
    // SetLevelShield ignores a stage already shown, so calling it on later hits does no harm.
    shieldHealth -= 1.f;
    const float ratio = totalShieldHealth > 0.f ? shieldHealth / totalShieldHealth : 0.f;
    if (ctrDefence.alive()) {
        if (ratio <= 0.34f) {
            ctrDefence->SetLevelShield(2);
        } else if (ratio <= 0.67f) {
            ctrDefence->SetLevelShield(1);
        }
        if (shieldHealth <= 0.f) {
            ctrDefence->DisableShield();
        }
    }
}

void CtrEnermy::DamageHead_SpecialMode(platform::Vector3 _position, bool _show) {
    if (bLoading) {
        return;
    }
    health = 0.f;
    if (ctrHitZone.alive()) {
        ctrHitZone->ShowVelkrastEffect();
    }
    Die_Velkrast();
    ShowHpBar();
    if (_show) {
        // The text shows the full health, not what was left of it, so a head kill reads the same
        // on a wounded enemy.
        ShowDamageText("text_velkrast", _position, totalHealth);
    }
}

void CtrEnermy::Damage_SpecialMode(int32_t _weaponType, platform::Vector3 _position, bool _show) {
    if (bLoading) {
        return;
    }
    if (ctrHitZone.alive()) {
        ctrHitZone->ShowHitEffect();
    }
    const float damage = totalHealth * SpecialDamageRate(_weaponType);
    health -= damage;
    if (_show) {
        ShowDamageText("text_dmg", _position + platform::Vector3{0.f, 0.5f, 0.f}, damage);
    }
    if (health <= 0.f) {
        health = 0.f;
        Die();
    }
    ShowHpBar();
}

void CtrEnermy::DamageShield_SpecialMode(int32_t _weaponType, platform::Vector3 _position, bool _show) {
    if (bLoading) {
        return;
    }
    const float damage = totalHealth * SpecialDamageRate(_weaponType);
    // DamageShield takes one point and ignores the amount, so the share worked out here matters
    // only for the text.
    DamageShield(damage);
    if (_show) {
        ShowDamageText("text_dmg", _position + platform::Vector3{0.f, 0.5f, 0.f}, damage);
    }
}

void CtrEnermy::DamageKill() {
    if (bLoading) {
        return;
    }
    health = 0.f;
    if (ctrHitZone.alive()) {
        ctrHitZone->ShowHitEffect();
    }
    Die();
}

// Shows the bar after a hit and folds it away later. At zero health it goes at once, together with
// any fold still waiting.
void CtrEnermy::ShowHpBar() {
    if (!objHpBar.alive()) {
        return;
    }
    platform::Transform& bar = objHpBar->transform();
    if (health <= 0.f) {
        platform::Tween::Kill(bar);
        objHpBar->SetActive(false);
        return;
    }
    bar.localScale(platform::Vector3::one());
    objHpBar->SetActive(true);
    // The fold left by the previous hit must go first, or it would close the bar in the middle of
    // the new showing. The scale is set back to one above because a finished fold leaves the
    // height at 0.
    platform::Tween::Kill(bar);
    if (objGaugeBar.alive()) {
        platform::Transform& gauge = objGaugeBar->transform();
        platform::Tween::Kill(gauge);
        // The gauge's width is the share of health left: 250 of 1000 shrinks it to 0.25 within 0.1
        // s.
        platform::TransformTween::ScaleX(gauge, totalHealth > 0.f ? health / totalHealth : 0.f, 0.1f);
    }
    // The bar stays for two seconds plus one for each brain level, so level 3 keeps it up for 5 s.
    const float delay = static_cast<float>(World::Instance()->LevelBrain()) + 2.f;
    platform::TransformTween::ScaleY(bar, 0.f, 0.1f).SetDelay(delay).OnComplete([hpBar = objHpBar] {
        // The callback runs seconds later, when the bar may be gone, so it holds its own reference
        // and checks it.
        if (hpBar.alive()) {
            hpBar->SetActive(false);
        }
    });
}

void CtrEnermy::Die() {
    DieWith("Die");
}

void CtrEnermy::Die_Velkrast() {
    DieWith("Velkrast");
}

void CtrEnermy::DieWith(const char* trigger) {
    // Set before anything else, since EnableHitZone refuses to open the zones of an enemy with
    // bDie set.
    bDie = true;
    if (ctrHitZone.alive()) {
        ctrHitZone->EnableHitZone(false);
    }
    if (IsDyingKind()) {
        SetAnimatorBool("Dying", true);
    }
    if (ctrAttack.alive()) {
        ctrAttack->FinishData();
    }
    if (animatorEnermy.alive()) {
        animatorEnermy->SetTrigger(trigger);
    }
    // ProcessDie must be started after this call, which would otherwise stop it too. The AI tick
    // is an invoke with its own handle and is cancelled by that.
    StopAllCoroutines();
    CancelAiTick();
    StartCoroutine(ProcessDie());
}

void CtrEnermy::StandDead() {
    bMove = false;
    bAttack = false;
    // With bLoading set, the damage methods return early, so a dying enemy can't be killed a
    // second time.
    bLoading = true;
    bDie = true;
    if (ctrHitZone.alive()) {
        ctrHitZone->EnableHitZone(false);
    }
    if (agent.alive()) {
        agent->Stop();
    }
}

void CtrEnermy::CancelAiTick() {
    if (aiTick_) {
        CancelInvoke(aiTick_);
        // The cleared handle makes a second cancel do nothing.
        aiTick_ = {};
    }
}

platform::Routine CtrEnermy::ProcessDie() {
    StandDead();
    if (data.enermyType == 1) {
        // Which form the enemy is in isn't stored anywhere else: the active state of objType01,
        // switched by ShowForm, tells it.
        const bool firstForm =
            changeData.alive() && changeData->objType01.alive() && changeData->objType01->activeSelf();
        if (firstForm) {
            // Die_ChangeMode stops the enemy's routines, this one among them, so nothing may be
            // left to do after it.
            Die_ChangeMode();
            co_return;
        }
        co_await platform::WaitForSeconds(1.5f);
        PoolingSystem::DestroyAPS(gameObject());
        co_return;
    }
    // From here the attack controller ends the death, so neither the kill nor the return to the
    // pool below is run for such a unit.
    if (data.deathType == 1 && ctrAttack.alive()) {
        ctrAttack->DeathSelfBomb();
        co_return;
    }
    if (MgrEnermy* enemies = MgrEnermy::Instance()) {
        enemies->KillEnermy(this);
    }
    if (bDropItem) {
        if (objItemBox.alive()) {
            objItemBox->transform().position(myTransform->position());
        }
        // The box is left where the enemy fell; dropping the reference keeps a later death of this
        // pooled copy from moving it.
        objItemBox = nullptr;
    }
    co_await platform::WaitForSeconds(1.5f);
    PoolingSystem::DestroyAPS(gameObject());
}

void CtrEnermy::ShowForm(bool first) {
    if (!changeData.alive()) {
        return;
    }
    if (changeData->objType01.alive()) {
        changeData->objType01->SetActive(first);
    }
    if (changeData->objType02.alive()) {
        changeData->objType02->SetActive(!first);
    }
}

void CtrEnermy::Init_ChangeMode() {
    SetAnimatorBool("FlyMode", false);
    ShowForm(true);
    for (const EnermyAttackDataBase& record : listAttackData) {
        // The first melee record gives the first form its contact damage, and later ones are not
        // looked at.
        if (record.attackType == 0) {
            if (ctrAttack.alive()) {
                ctrAttack->SetDamage(record);
            }
            break;
        }
    }
}

void CtrEnermy::Die_ChangeMode() {
    bLoading = false;
    bMove = false;
    bAttack = false;
    bDie = false;
    // The routine that clears this flag may be among those stopped below. Left set, it would make
    // EnableHitZone return early from then on.
    bEnableHitZone = false;
    if (ctrHitZone.alive()) {
        ctrHitZone->EnableHitZone(false);
    }
    SetAnimatorBool("FlyMode", true);
    ShowForm(false);
    // The second form starts with the full health of the first. For its first second the closed
    // hit zone holds hits off, since bLoading is already cleared; ChangeModeStartCo then opens the
    // zone and restarts the AI.
    health = totalHealth;
    StopAllCoroutines();
    StartCoroutine(ChangeModeStartCo());
}

platform::Routine CtrEnermy::ChangeModeStartCo() {
    co_await platform::WaitForSeconds(1.f);
    if (ctrHitZone.alive()) {
        ctrHitZone->EnableHitZone(true);
    }
    StartAiTick();
}

// Returns the unit to the pool without the 1.5 s that ProcessDie leaves a body lying.
void CtrEnermy::Die_SelfBomb() {
    StandDead();
    CancelAiTick();
    PoolingSystem::DestroyAPS(gameObject());
}

void CtrEnermy::EnableHitZone(float /*_time*/) {
    // The flag is true while DisableHitZoneCo waits to close the zones, so a request to open them
    // in that time is dropped.
    if (bDie || bEnableHitZone) {
        return;
    }
    StopCoroutine(disableHitZone_);
    if (ctrHitZone.alive()) {
        ctrHitZone->EnableHitZone(true);
    }
}

platform::Routine CtrEnermy::DisableHitZoneCo(float _time) {
    bEnableHitZone = true;
    co_await platform::WaitForSeconds(_time);
    if (ctrHitZone.alive()) {
        ctrHitZone->EnableHitZone(false);
    }
    bEnableHitZone = false;
}
