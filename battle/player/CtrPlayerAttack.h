#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/player/PlayerData.h"
#include "battle/player/WeaponBearer.h"
#include "battle/player/WeaponCasts.h"
#include "battle/player/WeaponSkills.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/physics2d/RaycastHit2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

class CtrPlayer;
class MgrEnermy;
class MgrSkill;
class PlayerInfo;
class PoolingSystem;
class ViewPlayer;
class ViewPlayer_Arcade;

// The survivor's weapon, on the survivor's object: its stats from the survivor's record, the battle items,
// the best-weapon bonus and the team's skills; the shot routine a fire press starts (single shots and
// bursts, the magazine, the reload after the last bullet, the cool-down bar), the manual reload, the knife
// strike and the bomb throw. What each pellet hits is the shot resolution's, on the same fields.
//
// A fire reads the bullet mode once, at its start: every shot of it, and its skills, keep that mode.
//
// Files: CtrPlayerAttack.cpp (set-up, fire, reload, knife, bombs), CtrPlayerAttackHits.cpp (where each
// pellet goes and what it hurts, the head multiplier, the arcade score and combo, the tracers).
class CtrPlayerAttack : public platform::Behaviour, private WeaponCasts::Weapon {
public:
    static constexpr int32_t kWeaponTypes = 4;
    static constexpr float kFireAnimWait = 0.1f;
    static constexpr float kKnifeSeconds = 0.2f;
    static constexpr float kBombDelay = 2.f;
    static constexpr float kKnifeWeapon = 4.f;
    static constexpr const char* kBombTemplate = "objBomb";
    static constexpr std::array<const char*, kWeaponTypes> kShotSounds = {"S_Gun 01", "S_Gun 02", "S_Gun 03",
                                                                          "S_Gun 04"};
    static constexpr std::array<float, kWeaponTypes> kAttackAnimTimes = {0.15f, 0.25f, 0.07f, 0.25f};
    static constexpr std::array<int32_t, kWeaponTypes> kSpecialPenetration = {800, 100, 800, 900};
    static constexpr const char* kBulletTrail = "BulletTrail";
    static constexpr const char* kScoreText = "text_velkrast";
    // The arcade labels of two to five head hits in one fire, and the banner of six or more.
    static constexpr std::array<const char*, 4> kStreakLabels = {"text_doublekill", "text_triplekill",
                                                                 "text_quadrakill", "text_pentakill"};
    static constexpr const char* kLegendBanner = "Text_Legend";
    // Where the labels and the banner stand under the camera rig.
    static constexpr platform::Vector3 kStreakPosition{0.f, 1.f, 10.f};
    static constexpr platform::Vector3 kLegendPosition{0.f, 1.f, 0.f};

    void InitData();
    void InitData_Arcade();

    void SetWeaponEffect();
    virtual void SetAttackDamage();
    void SetAddDamageVelkrast();
    void SetBulletAndMagazine();
    void SetPenetrationRate();
    void SetReloadTime();
    void SetAttackDelay();
    void SetMoa();
    void SetScope();

    void Fire();
    platform::Routine ProcessFire();
    void CheckSkillEffect();
    void CheckBulletCount();
    void ReloadMagazine();
    void StartKnife();
    void ClickBomb();
    void StartBomb();
    void SetKillCount(int32_t _kill);
    // Casts each pellet of a shot in the fire's bullet mode; each shot starts with no collider seen yet.
    void CheckBulletHit();
    void CalculateRaycastHit(platform::Vector2 _dir);
    void CalculateRaycastHit_Pentration(platform::Vector2 _dir);
    void CalculateRaycastHit_SpecialBullet(platform::Vector2 _dir);
    // The head multiplier of a normal bullet's head hit, or the death shot.
    void SetAddDmgRate_Head();
    // After the last shot of a fire: the arcade score, combo and streak label; the head-hit sound.
    void CheckComboHit();
    void ShowBulletTrail(platform::Vector3 _posEnd);
    // Hooks left empty: the muzzle flash needs no code of its own.
    void ApplyFlashMuzzle() {}

    // The current fire shoots special bullets (fixed when it started).
    bool SpecialBulletFire() const { return bSpecialFire_; }
    int32_t weaponType() const;

    // --- Fields, in their declared order ---
    // The muzzle: origin of every shot, trail and bomb.
    platform::Ref<platform::GameObject> posFire;
    // The scope's laser pointer, stretched along x to the range; its parent shows with the scope.
    platform::Ref<platform::GameObject> objLaserPoint;
    // The enemy hit-zone layers the shots see.
    platform::LayerMask layerMask;
    // One muzzle flash per weapon type, and the one of this weapon.
    std::vector<platform::Ref<platform::GameObject>> objShotEffects;
    platform::Ref<platform::GameObject> objShotEffect;
    platform::Ref<PoolingSystem> poolingSystem;
    platform::Ref<CtrPlayer> ctrPlayer;
    platform::Ref<ViewPlayer> viewPlayer;
    platform::Ref<ViewPlayer_Arcade> viewPlayerArcade;
    // The survivor's upper body: "Attack", "Reload", "Weapon".
    platform::Ref<platform::Animator> animatorPlayer;
    // The bar over the survivor (child 0), its fill (child 0 of the bar) and label (child 1 of the bar).
    platform::Ref<platform::GameObject> objBarReloading;
    platform::Ref<platform::GameObject> transformFillBar;
    platform::Ref<platform::GameObject> objTextReloading;
    static inline std::array<platform::RaycastHit2D, 20> raycastBuffer{};
    platform::Vector2 pos;
    platform::Vector2 dir;
    int32_t totalCountMagazine = 0;
    int32_t countMagazine = 0;
    int32_t bulletPerShot = 0;
    int32_t originPentrationRate = 0;
    int32_t pentrationRate = 0;
    int32_t pentrationRate_SpecialBullet = 700;
    float fDamage = 10.f;
    float fOriginDmgRate_Head = 1.f;
    float fAddDmgRate_Head = 1.f;
    float fAddDmgRate = 1.f;
    float fReloadTime = 1.f;
    float fAttackRange = 1.f;
    float fAttackDelay = 1.f;
    float fAttactAnimTime = 0.15f;
    float fMoa = 0.f;
    float fMoa_Click = 0.f;
    float fMoa_Press = 0.03f;
    // A fire or a manual reload is under way.
    bool bFire = false;
    bool bDeathShot = false;
    // Taps fire bursts of numBurstShot shots, fAttackDelay_Burst seconds apart.
    bool bBurstShot = false;
    int32_t numBurstShot = 3;
    float fAttackDelay_Burst = 0.05f;
    bool bArcadeMode = false;
    bool bStartCombo = false;
    // Points scored in an arcade battle.
    int32_t scoreArcade = 0;
    int32_t countCombo = 0;
    std::string strAttackSound;
    // The empty-magazine click (child 0 of child 2) and the reload sound (child 1 of child 2).
    platform::Ref<platform::AudioSource> audioSourceEmptyBullet;
    platform::Ref<platform::AudioSource> audioSourceReload;
    platform::Ref<platform::SpriteRenderer> spriteBarBg;
    platform::Ref<platform::SpriteRenderer> spriteFillBar;
    platform::Ref<platform::GameObject> objHit;
    platform::Ref<MgrEnermy> mgrEnermy;
    MgrSkill* mgrSkill = nullptr;
    platform::RoutineHandle coFire;
    platform::RoutineHandle coReload;
    std::shared_ptr<PlayerInfo> playerInfo;
    // The survivor's stats as they were at set-up.
    PlayerData playerData;
    bool bBurstShotBySkill = false;
    bool bSkipWasteBulletBySkill = false;
    bool _bHeadHit = false;
    bool _bHeadHitArcade = false;
    int32_t _countVelkrast = 0;
    bool bDelayBomb = false;

protected:
    void Awake() override;

    // The survivor carrying the weapon; null without one.
    virtual WeaponBearer* Bearer() const;
    // What a fire does after its shots, before its reload or cool-down: the battle's head-hit score.
    virtual void AfterShots() { CheckComboHit(); }
    // A special shot was fired: the battle pays for it from the stock.
    virtual void SpendSpecialBullet();
    // Stops the running shot routine, ending its fire.
    void StopShot();

    // The references and stats both set-ups share; the arcade one skips the items and the best weapon.
    void SetUpCommon(bool arcade);
    // The set-up steps of a search or stage battle, in their order.
    void SetUpStats();
    bool PressFire() const;
    bool SurvivorMayAct() const;
    bool HasScope() const;
    void PlayShotSound() const;
    void PlayReloadSound() const;
    void ShowShotEffect(bool visible) const;
    void SetAttack(bool value) const;
    void SetReloadAnim(bool value) const;
    void UpdateMagazineView() const;
    void ShowLaser(bool visible) const;
    // The bar's look: the reload colours with its label, or the cool-down's.
    void ShowBar(bool reloading) const;
    void HideBar() const;
    // Fills the bar from empty over the duration.
    void RunFill(float duration) const;
    void ResetFill() const;
    void FillMagazine();
    // The burst and the skill "2202" burst of a tap; ends early once a shot empties what pays for it.
    platform::Routine BurstShots();
    platform::Routine SingleShot();
    // "1503": the magazine full at once, by chance.
    bool ReloadAtOnce();
    // The reload's look and flags over its duration, and its end with a full magazine.
    void BeginReload(float duration);
    void FinishReload();
    platform::Routine AutoReload();
    platform::Routine CoolDown();
    platform::Routine ProcessReload();
    platform::Routine ProcessKnife();
    platform::Routine DelayBomb();
    // The end of a fire: the burst settings a skill burst lent, the flash, the mode switch it owes.
    void EndFire();
    // The shot just fired emptied the magazine or the special-bullet stock that pays for it.
    bool PaidOut() const;

    // What the battle weapon adds to the casts.
    void FoldHeadRate() override;
    bool DeathShot() const override { return bDeathShot; }
    float PelletDamage(float falloff) const override { return falloff * fDamage * fAddDmgRate; }
    void SpecialBulletHit(CheckDmgZone& zone, int layer, platform::Vector3 point, int32_t type) override;
    void ShowTrail(platform::Vector3 end) override { ShowBulletTrail(end); }
    void ShakeForHit() override;
    WeaponCasts::Pellet MakePellet(platform::Vector2 direction) const;
    WeaponCasts Casts();
    // An arcade head hit of a special bullet: its points by the fire's head count and the running combo.
    void ScoreHeadHit(platform::Vector3 point);
    // The streak label or banner of the fire's head hits under the camera rig.
    void ShowStreak() const;

    WeaponSkills skills_{false};
    bool bSpecialFire_ = false;
    bool bSwitchToNormal_ = false;
    bool bKnife_ = false;
    bool bFirstBombThrown_ = false;
    // The weapon's own burst settings while a skill burst runs.
    struct BurstSettings {
        bool burst = false;
        int32_t shots = 3;
        float delay = 0.05f;
    };
    std::optional<BurstSettings> lentBurst_;
};
