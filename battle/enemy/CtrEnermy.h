#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/enemy/ChangeEnermyData.h"
#include "battle/enemy/CtrEnermyAttack.h"
#include "battle/enemy/CtrEnermyDefence.h"
#include "battle/enemy/CtrEnermySound.h"
#include "battle/enemy/CtrHitZone.h"
#include "battle/enemy/EnermyAttackDataBase.h"
#include "battle/enemy/EnermyData.h"
#include "battle/enemy/EnermyDefenceDataBase.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/math/Vector3.h"
#include "platform/navigation/NavAgent2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/TemplateRef.h"
#include "platform/scene/Transform.h"

// One zombie on the battle map, taken from the pool by the enemy manager and initialised with its kind
// and level: it loads its rows, scales health and speed by the level, chases the survivor on an AI tick
// of 0.5 s and starts its attacks, takes hits through its damage zones, shows a health bar and damage
// numbers, dies in its kind's way and goes back to the pool.
//
// Files: CtrEnermy.cpp (rows, initialisation, AI tick, facing, visibility, drop box), CtrEnermyDamage.cpp
// (hits, health bar, deaths, the second form).
class CtrEnermy : public platform::Behaviour {
public:
    // Special-bullet damage as a share of full health, by weapon type; 0 for any other type.
    static float SpecialDamageRate(int32_t weaponType);
    // A number on a text of that template taken from the pool at the point.
    static void ShowDamageText(const char* templateName, platform::Vector3 position, double value);

    void InitData(int32_t _id, int32_t _level);
    void GetDataFromDB();
    void GetDataFromAttackDB(const std::string& _row);
    void GetDataFromDefenceDB(const std::string& _row);
    void UpdateMonsterAI();
    void CalculateRotateAndDistance();
    void SetDirection(bool _right);
    void SetMinHp(float _hp) { minHealth = _hp; }

    void DamageHead(float _damage);
    void DamageBody(float _damage);
    void DamageSlow(float _damage);
    void DamageShield(float _damage);
    void DamageHead_SpecialMode(platform::Vector3 _position, bool _show);
    void Damage_SpecialMode(int32_t _weaponType, platform::Vector3 _position, bool _show);
    void DamageShield_SpecialMode(int32_t _weaponType, platform::Vector3 _position, bool _show);
    void DamageKill();
    void ShowHpBar();

    void Die();
    void Die_Velkrast();
    void Init_ChangeMode();
    void Die_ChangeMode();
    void Die_SelfBomb();

    void SetDropItem();
    void SetVisable(bool _visible);
    void EnableHitZone(float _time);
    void CheckLightArea(bool _inside);
    void CalculateZPos();

    // --- Fields, in their declared order ---
    bool bTest = false;
    EnermyData data;
    std::vector<EnermyAttackDataBase> listAttackData;
    EnermyDefenceDataBase defenceData;
    platform::Ref<CtrEnermySound> ctrSound;
    int32_t id = 0;
    int32_t level = 0;
    // The survivor's object.
    platform::Ref<platform::GameObject> targetTransform;
    platform::Ref<platform::GameObject> objHpBar;
    platform::Ref<platform::GameObject> objGaugeBar;
    platform::Ref<CtrEnermyAttack> ctrAttack;
    platform::Ref<CtrEnermyDefence> ctrDefence;
    platform::Ref<CtrHitZone> ctrHitZone;
    platform::Ref<ChangeEnermyData> changeData;
    platform::Ref<platform::Animator> animatorEnermy;
    platform::Ref<platform::NavAgent2D> agent;
    platform::Ref<platform::SkeletonAnimation> skinSkeleton;
    bool bMove = false;
    bool bMoveForce = false;
    bool bAttack = false;
    bool bDie = false;
    bool bDropItem = false;
    bool bLoading = true;
    bool bInit = false;
    bool bShieldMode = false;
    bool bSkipVisable = false;
    float minHealth = 0.f;
    float totalHealth = 0.f;
    float health = 0.f;
    float speed = 0.f;
    float fDistance = 0.f;
    float totalShieldHealth = 0.f;
    float shieldHealth = 0.f;
    platform::Vector3 targetDirection;
    platform::Vector3 tempPos;
    // The unit's own transform.
    platform::Transform* myTransform = nullptr;
    // The first child.
    platform::Ref<platform::GameObject> transformSkin;
    platform::Ref<platform::SpriteRenderer> rendererSkin;
    platform::Vector3 rotation180{0.f, 180.f, 0.f};
    platform::Ref<platform::GameObject> objItemBox;
    platform::TemplateRef itemBoxTemplate;
    bool bEnableHitZone = false;
    bool bRight = false;
    bool bAttackAi = false;
    bool bInsideArea = false;

protected:
    void Awake() override;
    void OnEnable() override;
    // The platform's repeating calls outlive deactivation: a unit back in the pool stops its tick here.
    void OnDisable() override;

private:
    // The parts of the object, looked up once.
    void LookUpParts();
    // The unit's health at its level, raised to the spawner's floor.
    float HealthAtLevel() const;
    // Shield points from full health over the survivor's damage.
    float ShieldPoints() const;
    void StartAiTick();
    void CancelAiTick();
    // Dead and still: no moves, no attack, no damage, no zones, the agent stopped.
    void StandDead();
    void TurnSkin(bool right);
    bool IsDyingKind() const { return id >= 3001 && id <= 3009; }
    void SetAnimatorBool(const char* name, bool value);
    // The common part of the two ordinary deaths, with the trigger of each.
    void DieWith(const char* trigger);
    platform::Routine ProcessDie();
    platform::Routine ChangeModeStartCo();
    platform::Routine DisableHitZoneCo(float _time);
    platform::Routine TestStartCo();
    void ShowForm(bool first);

    platform::InvokeHandle aiTick_;
    platform::RoutineHandle disableHitZone_;
    // The id the rows were loaded for.
    int32_t loadedId_ = 0;
};
