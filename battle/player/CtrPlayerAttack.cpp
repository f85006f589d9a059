/*
 * Drives the survivor's weapon: set-up derives damage, magazine, timing and spread from the stats,
 * items and skills, and coroutines then run shots, reloads, the knife and bomb delays. Fire starts
 * ProcessFire, which settles the skills, shoots once or in a burst, reloads or cools down, and
 * frees the weapon in EndFire. bFire and bKnife_ turn new shots away, and coFire lets a fire still
 * under way be stopped. The set-up needs the survivor's data and item flags in place, because it
 * reads both.
 */
#include "battle/player/CtrPlayerAttack.h"

#include <algorithm>

#include "battle/effects/CtrSound.h"
#include "battle/enemy/MgrEnermy.h"
#include "battle/game/CtrGame.h"
#include "battle/hud/ViewPlayer.h"
#include "battle/hud/ViewPlayer_Arcade.h"
#include "battle/player/BombObject.h"
#include "battle/player/CtrPlayer.h"
#include "battle/pool/PoolingSystem.h"
#include "game_state/skills/MgrSkill.h"
#include "game_state/util/Constants.h"
#include "game_state/world/World.h"
#include "platform/tasks/Wait.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"

namespace {

constexpr int32_t kShotgun = 1;
constexpr int32_t kSniper = 3;
// Positions in the object's child list: the bar at 0, with its fill and text as children 0 and 1,
// and the sounds at 2. Reordering the children makes Awake pick up the wrong parts.
constexpr std::size_t kBarChild = 0;
constexpr std::size_t kSoundsChild = 2;

platform::GameObject* ChildAt(platform::GameObject* parent, std::size_t index) {
    // A null parent or an index past the last child gives null, so Awake can chain its lookups
    // without checks in between.
    return parent != nullptr && index < parent->childCount() ? &parent->GetChild(index) : nullptr;
}

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (platform::GameObject* live = object.get()) {
        live->SetActive(active);
    }
}

int32_t Truncated(float value) {
    // The cast drops the fraction: 10.9 becomes 10.
    return static_cast<int32_t>(value);
}

}  // namespace

// ---- creation and set-up --------------------------------------------------------------------------------

void CtrPlayerAttack::Awake() {
    ctrPlayer = gameObject().GetComponent<CtrPlayer>();
    viewPlayer = gameObject().GetComponent<ViewPlayer>();
    platform::GameObject* bar = ChildAt(&gameObject(), kBarChild);
    objBarReloading = bar;
    transformFillBar = ChildAt(bar, 0);
    objTextReloading = ChildAt(bar, 1);
    if (bar != nullptr) {
        spriteBarBg = bar->GetComponent<platform::SpriteRenderer>();
    }
    if (platform::GameObject* fill = transformFillBar.get()) {
        spriteFillBar = fill->GetComponent<platform::SpriteRenderer>();
    }
    platform::GameObject* sounds = ChildAt(&gameObject(), kSoundsChild);
    if (platform::GameObject* click = ChildAt(sounds, 0)) {
        audioSourceEmptyBullet = click->GetComponent<platform::AudioSource>();
    }
    if (platform::GameObject* reload = ChildAt(sounds, 1)) {
        audioSourceReload = reload->GetComponent<platform::AudioSource>();
    }
}

void CtrPlayerAttack::SetUpCommon(bool arcade) {
    // Must run before the Set methods, which test bArcadeMode and read playerData and playerInfo.
    bArcadeMode = arcade;
    skills_ = WeaponSkills(arcade);
    const CtrPlayer* player = ctrPlayer.get();
    if (player != nullptr) {
        animatorPlayer = player->animatorPlayer_Upper;
        playerData = player->data;
    }
    poolingSystem = PoolingSystem::Instance();
    mgrEnermy = MgrEnermy::Instance();
    mgrSkill = MgrSkill::Instance();
    playerInfo = World::Instance()->currentPlayerInfo;
    // Reset with each set-up, so the first throw of the new battle takes nothing from the stock in
    // ClickBomb.
    bFirstBombThrown_ = false;
}

void CtrPlayerAttack::InitData() {
    SetUpCommon(false);
    SetUpStats();
    // Comes last because the laser takes its length from fAttackRange, which SetUpStats sets at
    // its end.
    SetScope();
}

void CtrPlayerAttack::SetUpStats() {
    SetWeaponEffect();
    SetAttackDamage();
    SetAddDamageVelkrast();
    SetBulletAndMagazine();
    SetPenetrationRate();
    SetReloadTime();
    SetAttackDelay();
    SetMoa();
    fAttackRange = playerData.attackRange;
}

void CtrPlayerAttack::InitData_Arcade() {
    // Arcade leaves out SetAddDamageVelkrast and SetScope. The shared steps below skip the best
    // weapon, magazine and grip bonuses through the flag set here.
    SetUpCommon(true);
    viewPlayerArcade = gameObject().GetComponent<ViewPlayer_Arcade>();
    SetWeaponEffect();
    SetAttackDamage();
    SetBulletAndMagazine();
    SetPenetrationRate();
    SetReloadTime();
    SetAttackDelay();
    SetMoa();
    fAttackRange = playerData.attackRange;
}

int32_t CtrPlayerAttack::weaponType() const {
    // The weapon in the player's record comes before the one in the stats, which serves when there
    // is no record.
    const int32_t type = playerInfo != nullptr ? playerInfo->playerWeaponType : playerData.weaponType;
    // A type outside the table fires as a pistol rather than reading past it.
    return type >= 0 && type < kWeaponTypes ? type : 0;
}

void CtrPlayerAttack::SetWeaponEffect() {
    const int32_t type = weaponType();
    strAttackSound = kShotSounds[static_cast<std::size_t>(type)];
    // A type with no entry in the list keeps the effect set before.
    if (static_cast<std::size_t>(type) < objShotEffects.size()) {
        objShotEffect = objShotEffects[static_cast<std::size_t>(type)];
    }
}

void CtrPlayerAttack::SetAttackDamage() {
    float factor = 1.f;
    if (!bArcadeMode) {
        const World& world = *World::Instance();
        if (world.bBestWeapon) {
            // The best weapon doubles the damage at level 0 and gives five times at level 3. Skill
            // 1101 multiplies on top: a value of 0.1 turns 2 into 2.2.
            factor = static_cast<float>(world.LevelBestWeapon() + 2);
        }
        factor *= 1.f + WeaponSkills::Value01("1101");
    }
    const float damage = playerInfo != nullptr ? playerInfo->GetPlayerDamage() : playerData.originDamage;
    fDamage = damage * factor;
}

void CtrPlayerAttack::SetAddDamageVelkrast() {
    const float skill = bArcadeMode ? 0.f : WeaponSkills::Value01("1201");
    fOriginDmgRate_Head = playerData.addDmg_velkrast * (1.f + skill);
}

void CtrPlayerAttack::SetBulletAndMagazine() {
    const CtrPlayer* player = ctrPlayer.get();
    const World& world = *World::Instance();
    float factor = 1.f;
    if (!bArcadeMode && player != nullptr && player->bBattleItem_Magazine) {
        // Level 1 gives 1.5 and level 3 gives 1.5 + 0.05 × 2 = 1.6, so a magazine of 30 holds 45
        // or 48.
        factor = 1.5f + 0.05f * static_cast<float>(world.LevelMagazine() - 1);
    }
    // Each part is cut to a whole number before the sum: 1.5 × 7 = 10.5 counts as 10, and a skill
    // value of 2 makes it 12.
    totalCountMagazine = Truncated(factor * static_cast<float>(playerData.originCountMagazine)) +
                         Truncated(WeaponSkills::Value01("1701"));
    countMagazine = totalCountMagazine;
    bulletPerShot = playerData.bulletPerShot + Truncated(WeaponSkills::Value01("2101"));
    if (ViewPlayer* view = viewPlayer.get()) {
        view->UpdateMagazine(countMagazine, totalCountMagazine);
        if (!bArcadeMode) {
            view->UpdateBullet(world.CountBullet());
        }
    }
}

void CtrPlayerAttack::SetPenetrationRate() {
    const CtrPlayer* player = ctrPlayer.get();
    float factor = 1.f;
    if (!bArcadeMode && player != nullptr && player->bBattleItem_Grip) {
        // The grip adds two percent per level plus two: level 0 gives 1.02, level 4 gives 1.1.
        factor = 1.f + 0.02f * static_cast<float>(World::Instance()->LevelGrip() + 1);
    }
    factor *= 1.f + WeaponSkills::Value01("1401");
    // originPentrationRate keeps the set-up value. CheckSkillEffect derives pentrationRate from it
    // again for normal fires, so skill bonuses do not pile up from one fire to the next.
    originPentrationRate = pentrationRate =
        Truncated(factor * static_cast<float>(playerData.penetrationRate));
    const int32_t type = weaponType();
    // Special bullets take their rate by weapon type, without the grip or skill factor above. The
    // arcade shotgun gets 0.
    pentrationRate_SpecialBullet =
        type == kShotgun && bArcadeMode ? 0 : kSpecialPenetration[static_cast<std::size_t>(type)];
}

void CtrPlayerAttack::SetReloadTime() {
    // A reload of 2 seconds with a skill value of 0.25 takes 2 × 0.75 = 1.5 seconds.
    fReloadTime = playerData.originReloadTime * (1.f - WeaponSkills::Value01("1501"));
}

void CtrPlayerAttack::SetAttackDelay() {
    // The skill raises the rate of fire, so the delay is divided: 0.6 seconds with a value of 0.2
    // become 0.5, not 0.48.
    fAttackDelay = playerData.originAttackDelay / (1.f + WeaponSkills::Value01("1301"));
    fAttactAnimTime = kAttackAnimTimes[static_cast<std::size_t>(weaponType())];
}

void CtrPlayerAttack::SetMoa() {
    float factor = 1.f;
    // Both moa values shrink by the same share: a skill value of 0.2 leaves 0.8 of each. Other
    // weapon types keep the table's values.
    if (weaponType() == kShotgun && WeaponSkills::Find("2001") != nullptr) {
        factor = 1.f - WeaponSkills::Value01("2001");
    }
    fMoa_Click = playerData.moa * factor;
    fMoa_Press = playerData.moa_Press * factor;
}

bool CtrPlayerAttack::HasScope() const {
    const CtrPlayer* player = ctrPlayer.get();
    return !bArcadeMode && player != nullptr && player->bBattleItem_Scope;
}

void CtrPlayerAttack::SetScope() {
    platform::GameObject* laser = objLaserPoint.get();
    if (!HasScope() || laser == nullptr) {
        return;
    }
    if (platform::GameObject* parent = laser->parent()) {
        parent->SetActive(true);
    }
    platform::Transform& transform = laser->transform();
    platform::Vector3 scale = transform.localScale();
    // The scale sets the length and half of it shifts the centre. For an object one unit long, a
    // range of 8 gives a centre at 4 and a beam from 0 to 8.
    scale.x = fAttackRange;
    transform.localScale(scale);
    platform::Vector3 position = transform.localPosition();
    position.x = 0.5f * fAttackRange;
    transform.localPosition(position);
}

// ---- small helpers --------------------------------------------------------------------------------------

WeaponBearer* CtrPlayerAttack::Bearer() const {
    return ctrPlayer.get();
}

bool CtrPlayerAttack::PressFire() const {
    const WeaponBearer* bearer = Bearer();
    return bearer != nullptr && bearer->HoldsFire();
}

bool CtrPlayerAttack::SurvivorMayAct() const {
    const CtrPlayer* player = ctrPlayer.get();
    return player != nullptr && !player->bLock && !player->bDie;
}

void CtrPlayerAttack::PlayShotSound() const {
    CtrSound::PlayFromPool(strAttackSound);
}

void CtrPlayerAttack::PlayReloadSound() const {
    if (platform::AudioSource* source = audioSourceReload.get();
        source != nullptr && !World::Instance()->isSOUNDmute) {
        source->Play();
    }
}

void CtrPlayerAttack::ShowShotEffect(bool visible) const {
    SetActive(objShotEffect, visible);
}

void CtrPlayerAttack::SetAttack(bool value) const {
    if (platform::Animator* animator = animatorPlayer.get()) {
        animator->SetBool("Attack", value);
    }
}

void CtrPlayerAttack::SetReloadAnim(bool value) const {
    if (platform::Animator* animator = animatorPlayer.get()) {
        animator->SetBool("Reload", value);
    }
}

void CtrPlayerAttack::UpdateMagazineView() const {
    if (ViewPlayer* view = viewPlayer.get()) {
        view->UpdateMagazine(countMagazine, totalCountMagazine);
    }
}

void CtrPlayerAttack::ShowLaser(bool visible) const {
    if (HasScope()) {
        SetActive(objLaserPoint, visible);
    }
}

void CtrPlayerAttack::ShowBar(bool reloading) const {
    // Reload and cool-down share this bar: the colours tell them apart, and the text appears for a
    // reload.
    SetActive(objBarReloading, true);
    if (platform::SpriteRenderer* background = spriteBarBg.get()) {
        background->color(reloading ? Constants::COLOR_RELOADBAR_BG : Constants::COLOR_BAR_BG);
    }
    if (platform::SpriteRenderer* fill = spriteFillBar.get()) {
        fill->color(reloading ? Constants::COLOR_RELOADBAR : platform::Color::white());
    }
    if (reloading) {
        SetActive(objTextReloading, true);
    }
}

void CtrPlayerAttack::HideBar() const {
    SetActive(objBarReloading, false);
    SetActive(objTextReloading, false);
    // The colours go back to the cool-down pair, so the reload tint does not stay on the hidden
    // bar.
    if (platform::SpriteRenderer* background = spriteBarBg.get()) {
        background->color(Constants::COLOR_BAR_BG);
    }
    if (platform::SpriteRenderer* fill = spriteFillBar.get()) {
        fill->color(platform::Color::white());
    }
}

void CtrPlayerAttack::ResetFill() const {
    if (platform::GameObject* fill = transformFillBar.get()) {
        // A tween still running would write its own width over the zero set next.
        platform::Tween::Kill(fill->transform());
        fill->transform().localScale({0.f, 1.f, 1.f});
    }
}

void CtrPlayerAttack::RunFill(float duration) const {
    // Starts from an empty bar and grows evenly, so the bar is full exactly when a caller waiting
    // the same duration goes on.
    ResetFill();
    if (platform::GameObject* fill = transformFillBar.get()) {
        platform::TransformTween::ScaleX(fill->transform(), 1.f, duration).SetEase(platform::Ease::Linear);
    }
}

void CtrPlayerAttack::FillMagazine() {
    countMagazine = totalCountMagazine;
    UpdateMagazineView();
}

// ---- fire -----------------------------------------------------------------------------------------------

void CtrPlayerAttack::Fire() {
    // An empty magazine clicks and starts neither a shot nor a reload. The isPlaying test keeps
    // repeated calls from restarting the click.
    if (countMagazine <= 0) {
        if (platform::AudioSource* click = audioSourceEmptyBullet.get();
            click != nullptr && !click->isPlaying()) {
            click->Play();
        }
        return;
    }
    const WeaponBearer* bearer = Bearer();
    if (bFire || bKnife_ || bearer == nullptr || bearer->IsDead()) {
        return;
    }
    // A reload that ended early freed the weapon while a fire was still cooling down.
    StopShot();
    bFire = true;
    // SingleShot plays no sound of its own, so it is played here. A tapped burst gets one per shot
    // in BurstShots instead.
    if (weaponType() == kSniper || !bBurstShot || PressFire()) {
        PlayShotSound();
    }
    coFire = StartCoroutine(ProcessFire());
}

void CtrPlayerAttack::StopShot() {
    if (coFire) {
        StopCoroutine(coFire);
        // The stopped routine no longer reaches its own EndFire, so it is called here. Without it
        // bFire would stay set and a lent burst would not be given back.
        EndFire();
    }
}

platform::Routine CtrPlayerAttack::ProcessFire() {
    _bHeadHit = false;
    _bHeadHitArcade = false;
    _countVelkrast = 0;
    const WeaponBearer* bearer = Bearer();
    // Fixed for the whole fire: switching the bullet mode during a burst does not change how its
    // remaining shots are paid for.
    bSpecialFire_ = bearer != nullptr && bearer->FiresSpecial();
    bSwitchToNormal_ = false;
    const bool held = PressFire();
    if (const SkillData* skill = WeaponSkills::Find("2202");
        !held && skill != nullptr && WeaponSkills::Chance(skill->value_01)) {
        // Skill 2202 can turn a tapped shot into a burst for one fire. The weapon's own settings
        // are saved before they are overwritten, and EndFire restores them.
        lentBurst_ = BurstSettings{bBurstShot, numBurstShot, fAttackDelay_Burst};
        bBurstShotBySkill = true;
        bBurstShot = true;
        fAttackDelay_Burst = skill->value_02;
        numBurstShot = Truncated(skill->value_03);
    }
    // Called once before the shots, so all shots of a burst share the same spread, rates and
    // free-bullet roll.
    CheckSkillEffect();
    // Held fire shoots singly even with a burst weapon.
    if (!bBurstShot || held) {
        co_await SingleShot();
    } else {
        co_await BurstShots();
    }
    AfterShots();
    // An empty magazine leads to the reload in place of the cool-down. EndFire waits for either
    // one, so the weapon stays busy until then.
    if (countMagazine < 1) {
        co_await AutoReload();
    } else {
        co_await CoolDown();
    }
    EndFire();
}

platform::Routine CtrPlayerAttack::SingleShot() {
    // The bullet is paid before the wait, while the hit is worked out after kFireAnimWait, when
    // the animation is under way.
    CheckBulletCount();
    ApplyFlashMuzzle();
    ShowShotEffect(true);
    SetAttack(true);
    co_await platform::WaitForSeconds(kFireAnimWait);
    CheckBulletHit();
    if (const float rest = fAttactAnimTime - kFireAnimWait; rest < 0.f) {
        // The rifle's short animation: one frame more.
        co_await platform::WaitForSeconds(rest);
    }
    SetAttack(false);
}

bool CtrPlayerAttack::PaidOut() const {
    // A burst stops when the magazine runs dry, unless the skill made its bullets free, or once
    // the last special bullet is spent.
    return (!bSkipWasteBulletBySkill && countMagazine < 1) || bSwitchToNormal_;
}

platform::Routine CtrPlayerAttack::BurstShots() {
    for (int32_t i = 0; i < numBurstShot; ++i) {
        PlayShotSound();
        CheckBulletCount();
        ApplyFlashMuzzle();
        ShowShotEffect(true);
        SetAttack(true);
        co_await platform::WaitForSeconds(kFireAnimWait);
        CheckBulletHit();
        // kFireAnimWait is already part of the burst delay, so just the remainder is waited. A
        // delay no longer than that adds nothing.
        if (const float rest = fAttackDelay_Burst - kFireAnimWait; rest > 0.f) {
            co_await platform::WaitForSeconds(rest);
        }
        SetAttack(false);
        ShowShotEffect(false);
        // Tested after the shot, so the bullet that empties the magazine still fires.
        if (PaidOut()) {
            break;
        }
    }
}

bool CtrPlayerAttack::ReloadAtOnce() {
    const SkillData* skill = WeaponSkills::Find("1503");
    // True means the magazine is already full and the caller skips its timed reload. The bearer's
    // reload state and bFire are left to the caller.
    if (skill == nullptr || !WeaponSkills::Chance(skill->value_01)) {
        return false;
    }
    PlayReloadSound();
    FillMagazine();
    ResetFill();
    HideBar();
    return true;
}

void CtrPlayerAttack::BeginReload(float duration) {
    if (WeaponBearer* bearer = Bearer()) {
        // ReloadMagazine and CoolDown both look at this state, so a reload begun here has to end
        // in FinishReload.
        bearer->Reloading(true);
    }
    ShowLaser(false);
    SetReloadAnim(true);
    PlayReloadSound();
    ShowBar(true);
    // Pass the time the caller then waits, or the bar and the reload end at different moments.
    RunFill(duration);
}

void CtrPlayerAttack::FinishReload() {
    HideBar();
    SetReloadAnim(false);
    FillMagazine();
    ShowLaser(true);
    if (WeaponBearer* bearer = Bearer()) {
        bearer->Reloading(false);
    }
}

platform::Routine CtrPlayerAttack::AutoReload() {
    if (ReloadAtOnce()) {
        co_return;
    }
    // The shot's animation counts towards the reload: 2 seconds at a factor of 0.8 less 0.3 of
    // animation leave 1.3. The lower bound of 0 covers reloads shorter than the animation.
    const float duration = std::max(0.f, skills_.ReloadFactor() * fReloadTime - fAttactAnimTime);
    BeginReload(duration);
    co_await platform::WaitForSeconds(duration);
    FinishReload();
}

platform::Routine CtrPlayerAttack::CoolDown() {
    const float factor = skills_.CoolDownFactor(*this);
    // Measured from the start of the shot: a delay of 0.5 seconds with 0.2 of animation leaves 0.3
    // to wait.
    const float duration = std::max(0.f, factor * fAttackDelay - fAttactAnimTime);
    ShowBar(false);
    RunFill(duration);
    co_await platform::WaitForSeconds(duration);
    const WeaponBearer* bearer = Bearer();
    // A reload clicked during the cool-down uses the same bar, and hiding it now would remove that
    // reload's progress.
    if (bearer == nullptr || !bearer->IsReloading()) {
        SetActive(objBarReloading, false);
    }
}

void CtrPlayerAttack::EndFire() {
    // Holds a value only after skill 2202 lent a burst. Resetting it keeps a later EndFire from
    // restoring old settings.
    if (lentBurst_) {
        bBurstShot = lentBurst_->burst;
        numBurstShot = lentBurst_->shots;
        fAttackDelay_Burst = lentBurst_->delay;
        lentBurst_.reset();
    }
    ShowShotEffect(false);
    bFire = false;
    // An empty handle tells StopShot that there is no fire left to stop.
    coFire = {};
    if (bSwitchToNormal_) {
        bSwitchToNormal_ = false;
        const CtrPlayer* player = ctrPlayer.get();
        CtrGame* game = CtrGame::Instance();
        // The player may have switched back already; the switch is a toggle.
        if (player != nullptr && player->bSpecialBulletMode && game != nullptr) {
            game->ClickChangeUI();
        }
    }
}

void CtrPlayerAttack::CheckSkillEffect() {
    const WeaponBearer* bearer = Bearer();
    const bool held = PressFire();
    // Held fire or walking takes the press value, a tap while standing still the click value.
    fMoa = held || (bearer != nullptr && bearer->Walks()) ? fMoa_Press : fMoa_Click;
    bSkipWasteBulletBySkill = false;
    if (const SkillData* skill = WeaponSkills::Find("1601");
        skill != nullptr && WeaponSkills::Chance(skill->value_01)) {
        bSkipWasteBulletBySkill = true;
    }
    if (const SkillData* skill = WeaponSkills::Find("1504");
        skill != nullptr && WeaponSkills::Chance(skill->value_01)) {
        PlayReloadSound();
        // The refill comes before the shot is counted, so a magazine of 30 stands at 29 after a
        // paid shot.
        FillMagazine();
    }
    const SkillData* steady = held ? WeaponSkills::Find("2002") : nullptr;
    if (steady != nullptr) {
        fMoa *= 1.f - steady->value_01;
    }
    // Special bullets stop here and leave the damage, head and penetration rates below untouched.
    if (bSpecialFire_) {
        return;
    }
    bDeathShot = false;
    fAddDmgRate_Head = 1.f;
    fAddDmgRate = skills_.DamageRate(held, *this);
    if (steady != nullptr) {
        fMoa *= 1.f - steady->value_01;
    }
    // With a base rate of 0 the skills are not asked.
    if (originPentrationRate == 0) {
        return;
    }
    pentrationRate = skills_.PenetrationRate(held, originPentrationRate);
}

void CtrPlayerAttack::CheckBulletCount() {
    // A free shot leaves the special-bullet stock alone as well as the magazine.
    if (bSkipWasteBulletBySkill) {
        return;
    }
    countMagazine = std::max(0, countMagazine - 1);
    UpdateMagazineView();
    if (bSpecialFire_) {
        SpendSpecialBullet();
    }
}

void CtrPlayerAttack::SpendSpecialBullet() {
    if (bArcadeMode) {
        return;
    }
    World& world = *World::Instance();
    world.RemoveSpeicalBullet();
    if (world.CountBullet() < 1) {
        // A count that fell below zero is stored back as 0, so neither World nor the view keeps a
        // negative number.
        if (world.CountBullet() < 0) {
            world.CountBullet(0);
        }
        // Paid for: this shot is still a special one; the switch back waits for the fire's end.
        bSwitchToNormal_ = true;
    }
    if (ViewPlayer* view = viewPlayer.get()) {
        view->UpdateBullet(world.CountBullet());
    }
}

// ---- reload and knife -----------------------------------------------------------------------------------

void CtrPlayerAttack::ReloadMagazine() {
    const WeaponBearer* bearer = Bearer();
    // A full magazine or a reload under way ends the call, so repeated clicks do not restart the
    // reload.
    if (bearer == nullptr || bearer->IsReloading() || countMagazine >= totalCountMagazine) {
        return;
    }
    // The handle may belong to an earlier reload, which is stopped so that two do not overlap.
    if (coReload) {
        StopCoroutine(coReload);
    }
    coReload = StartCoroutine(ProcessReload());
}

platform::Routine CtrPlayerAttack::ProcessReload() {
    if (ReloadAtOnce()) {
        if (WeaponBearer* bearer = Bearer()) {
            bearer->Reloading(false);
        }
        // Frees the weapon even if a fire is still cooling down. The next Fire then ends that
        // routine through StopShot.
        bFire = false;
        co_await platform::NextFrame();
        co_return;
    }
    // No animation time is taken off here, unlike in AutoReload, because a clicked reload does not
    // follow on from a shot.
    const float duration = skills_.ReloadFactor() * fReloadTime;
    bFire = true;
    BeginReload(duration);
    co_await platform::WaitForSeconds(duration);
    FinishReload();
    bFire = false;
}

void CtrPlayerAttack::StartKnife() {
    StartCoroutine(ProcessKnife());
}

platform::Routine CtrPlayerAttack::ProcessKnife() {
    // Its own flag: a shot routine under way keeps its timing and its own end.
    bKnife_ = true;
    if (platform::Animator* animator = animatorPlayer.get()) {
        // The knife borrows the animator's weapon parameter. The real weapon type has to be
        // written back below, or the animator would stay on the knife.
        animator->SetFloat("Weapon", kKnifeWeapon);
        animator->SetBool("Attack", true);
    }
    co_await platform::WaitForSeconds(kKnifeSeconds);
    if (platform::Animator* animator = animatorPlayer.get()) {
        animator->SetBool("Attack", false);
        animator->SetFloat("Weapon", static_cast<float>(weaponType()));
    }
    bKnife_ = false;
}

// ---- bombs ----------------------------------------------------------------------------------------------

void CtrPlayerAttack::ClickBomb() {
    CtrPlayer* player = ctrPlayer.get();
    // SurvivorMayAct has to stay first: it rules out the null player that the last test reads
    // through.
    if (!SurvivorMayAct() || bDelayBomb || !player->bBattleItem_Bomb) {
        return;
    }
    World& world = *World::Instance();
    if (bFirstBombThrown_) {
        // The unit brought paid for the first throw; every further one takes one from the stock.
        if (world.CountBomb() < 1) {
            return;
        }
        world.CountBomb(world.CountBomb() - 1);
    }
    bFirstBombThrown_ = true;
    StartBomb();
    // With three bombs owned, the set-up takes one and leaves 2. The first throw is free, the next
    // two bring the stock to 0, and the button goes after the third.
    if (world.CountBomb() < 1) {
        player->bBattleItem_Bomb = false;
        if (CtrGame* game = CtrGame::Instance()) {
            game->ShowUI();
        }
    }
}

void CtrPlayerAttack::StartBomb() {
    PoolingSystem* pool = poolingSystem.get();
    const WeaponBearer* bearer = Bearer();
    platform::GameObject* muzzle = posFire.get();
    // Without a muzzle object the throw starts at the survivor's own position.
    const platform::Vector3 start =
        muzzle != nullptr ? muzzle->transform().position() : transform().position();
    if (pool != nullptr && bearer != nullptr) {
        if (platform::GameObject* bomb = pool->InstantiateAPS(kBombTemplate, start)) {
            if (BombObject* flight = bomb->GetComponent<BombObject>()) {
                flight->StartBomb(start, bearer->FacesRight());
            }
        }
    }
    // The delay runs whether or not the pool supplied a bomb.
    StartCoroutine(DelayBomb());
}

platform::Routine CtrPlayerAttack::DelayBomb() {
    bDelayBomb = true;
    co_await platform::WaitForSeconds(kBombDelay);
    bDelayBomb = false;
}

void CtrPlayerAttack::SetKillCount(int32_t _kill) {
    if (!bArcadeMode) {
        return;
    }
    if (ViewPlayer_Arcade* view = viewPlayerArcade.get()) {
        view->UpdateKill(_kill);
    }
}
