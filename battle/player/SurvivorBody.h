#pragma once

#include <cstdint>

#include "battle/player/PlayerData.h"
#include "battle/player/SurvivorStats.h"
#include "battle/player/WeaponBearer.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

class CtrPlayerAttack;

// What the battle's survivor and the raid's survivors share: the stats record and the two skeletons with
// their animators, the flags the weapon reads, facing and the walk animation with back-pedalling while fire
// is held, the fire press and release, and height kept as depth.
class SurvivorBody : public platform::Behaviour, public WeaponBearer {
public:
    // Animator parameter ids.
    static constexpr int32_t MoveBack = platform::Animator::StringToHash("MoveBack");
    static constexpr int32_t MoveSpeed = platform::Animator::StringToHash("MoveSpeed");
    static constexpr int32_t Move = platform::Animator::StringToHash("Move");
    static constexpr int32_t AttackSpeed = platform::Animator::StringToHash("AttackSpeed");

    // Facing and the walk animation for a direction; nothing while locked or dead.
    void PlayerMove(platform::Vector2 _dir);
    void PlayerMoveEnd();
    void PlayerAttack();
    void OnPressFire();
    void OnUpFire();
    void AddSpeedRate(float _rate) { fSpeed = fOriginSpeed * _rate; }

    bool HoldsFire() const override { return bPressFire; }
    bool Walks() const override { return bMove; }
    bool IsDead() const override { return bDie; }
    bool FacesRight() const override { return bRight; }
    bool FiresSpecial() const override { return bSpecialBulletMode; }
    bool IsReloading() const override { return bReload; }
    void Reloading(bool value) override { bReload = value; }
    const PlayerData& Data() const override { return data; }
    platform::Animator* UpperBody() const override { return animatorPlayer_Upper.get(); }

    PlayerData data;
    // Lower body: movement, roll, death. Upper body: weapon, attack, reload.
    platform::Ref<platform::Animator> animatorPlayer;
    platform::Ref<platform::Animator> animatorPlayer_Upper;
    platform::Ref<platform::SkeletonAnimation> skeletonUpper;
    platform::Ref<platform::SkeletonAnimation> skeletonLower;
    bool bSpecialBulletMode = false;
    bool bRight = true;
    bool bMove = false;
    bool bRoll = false;
    bool bDie = false;
    // Written by the weapon.
    bool bReload = false;
    // Held still: no moving, shooting or hits.
    bool bLock = false;
    bool bInit = false;
    int32_t totalHealth = 0;
    int32_t health = 0;
    float fOriginSpeed = 2.f;
    float fSpeed = 2.f;
    // 1 walking, 0.7 back-pedalling, 3 rolling.
    float fMultiple = 1.f;
    float fAnimationMoveSpeed = 1.f;
    platform::Transform* myTransform = nullptr;
    bool bPressFire = false;
    platform::Vector3 leftPosition{-0.0244f, -0.4856f, 0.01f};
    platform::Vector3 rightPosition{-0.0244f, -0.4856f, -0.01f};

protected:
    // The survivor's weapon; null without one.
    virtual CtrPlayerAttack* Weapon() const = 0;
    // The survivor turned to the other side.
    virtual void OnTurned(bool /*right*/) {}

    // Its own transform and the animators of its two skeletons.
    void TakeParts();
    // The stats loaded from the record: the weapon's burst settings, the skin, "Weapon" and the walk pace.
    void TakeStats(const SurvivorStats::Loaded& loaded);
    // Depth follows height; false, and nothing done, while locked or dead.
    bool KeepDepth();
    void TurnTo(bool right);
    void SetMultiple(float multiple, float moveBack);
};
