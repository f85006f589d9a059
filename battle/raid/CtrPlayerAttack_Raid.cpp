/*
 * Prepares the weapon from its raid survivor and runs the automatic fire. CtrPlayer_Raid calls
 * InitData once its own data is loaded, and AutoFire when it reaches its firing position.
 * CoAutoFire then alternates magazines and reloads, and hands control back through
 * PlayerMoveToFinishPos.
 */
#include "battle/raid/CtrPlayerAttack_Raid.h"

#include "battle/pool/PoolingSystem.h"
#include "battle/raid/CtrPlayer_Raid.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/skills/MgrSkill.h"
#include "platform/tasks/Wait.h"

namespace {

constexpr std::size_t kSoundsChild = 1;

// Null for a missing parent or an index out of range, so lookups can be chained without a check
// between them.
platform::GameObject* ChildAt(platform::GameObject* parent, std::size_t index) {
    return parent != nullptr && index < parent->childCount() ? &parent->GetChild(index) : nullptr;
}

}  // namespace

void CtrPlayerAttack_Raid::Awake() {
    ctrPlayer = gameObject().GetComponent<CtrPlayer_Raid>();
    // Child 1 groups the sounds: its child 0 has the empty-magazine source and its child 1 the
    // reload source.
    platform::GameObject* sounds = ChildAt(&gameObject(), kSoundsChild);
    if (platform::GameObject* click = ChildAt(sounds, 0)) {
        audioSourceEmptyBullet = click->GetComponent<platform::AudioSource>();
    }
    if (platform::GameObject* reload = ChildAt(sounds, 1)) {
        audioSourceReload = reload->GetComponent<platform::AudioSource>();
    }
}

WeaponBearer* CtrPlayerAttack_Raid::Bearer() const {
    return ctrPlayer.get();
}

void CtrPlayerAttack_Raid::InitData() {
    bArcadeMode = false;
    skills_ = WeaponSkills::Raid();
    if (const CtrPlayer_Raid* survivor = ctrPlayer.get()) {
        animatorPlayer = survivor->animatorPlayer_Upper;
        playerData = survivor->data;
    }
    poolingSystem = PoolingSystem::Instance();
    mgrSkill = MgrSkill::Instance();
    // Comes last, when the skills, the survivor's data and the skill manager are already in place.
    SetUpStats();
}

void CtrPlayerAttack_Raid::SetAttackDamage() {
    // The player record's damage takes precedence over the survivor's base value. With a damage of
    // 100 and a skill value of 0.2 the result is 120; without the skill the factor is 1.
    const float damage = playerInfo != nullptr ? playerInfo->GetPlayerDamage() : playerData.originDamage;
    fDamage = damage * (1.f + WeaponSkills::Value01("1101"));
}

void CtrPlayerAttack_Raid::AutoFire() {
    StartCoroutine(CoAutoFire());
}

void CtrPlayerAttack_Raid::SetReloading(bool value) {
    // The survivor's flag and the reload animation change together here, so neither is left
    // showing a reload the other has ended.
    if (CtrPlayer_Raid* survivor = ctrPlayer.get()) {
        survivor->bReload = value;
    }
    SetReloadAnim(value);
}

platform::Routine CtrPlayerAttack_Raid::NextAutoShot() {
    if (fAttactAnimTime > kFireAnimWait) {
        co_await platform::WaitForSeconds(fAttactAnimTime);
        co_return;
    }
    // The rifle's animation is shorter than the wait before the hit check: a shot started sooner would stop
    // this one before it hits.
    co_await platform::WaitForSeconds(kFireAnimWait);
    // The extra frame keeps the next shot from starting in the same frame in which this wait ends.
    co_await platform::NextFrame();
}

platform::Routine CtrPlayerAttack_Raid::CoAutoFire() {
    if (CtrPlayer_Raid* survivor = ctrPlayer.get()) {
        survivor->bReload = false;
    }
    for (int32_t pass = 0; pass < kPasses; ++pass) {
        for (int32_t shot = 0; shot < totalCountMagazine; ++shot) {
            // The previous shot's routine is stopped first, so the automatic fire keeps one shot
            // running at a time, held in coFire.
            StopShot();
            coFire = StartCoroutine(ProcessFire());
            co_await NextAutoShot();
        }
        // No reload follows the last magazine: five passes have four reloads between them, and a
        // magazine of 6 gives 30 shots.
        if (pass == kPasses - 1) {
            break;
        }
        SetReloading(true);
        PlayReloadSound();
        co_await platform::WaitForSeconds(fReloadTime);
        SetReloading(false);
    }
    SetReloading(false);
    co_await platform::WaitForSeconds(kReturnWait);
    if (CtrPlayer_Raid* survivor = ctrPlayer.get()) {
        survivor->PlayerMoveToFinishPos();
    }
}
