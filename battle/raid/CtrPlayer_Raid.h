#pragma once

#include <cstdint>
#include <functional>

#include "battle/player/PlayerData.h"
#include "battle/player/WeaponBearer.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/navigation/NavAgent2D.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

class CtrPlayerAttack_Raid;

// One survivor of the raid's squad: its stats from its own record and the tables, its skin, facing and walk
// animation, its walk by the navigation agent to its formation point (where its weapon fires by itself) and
// back to where it came from (where it leaves the scene). It takes no damage.
class CtrPlayer_Raid : public platform::Behaviour, public WeaponBearer {
public:
    static constexpr int32_t MoveBack = platform::Animator::StringToHash("MoveBack");
    static constexpr int32_t MoveSpeed = platform::Animator::StringToHash("MoveSpeed");
    static constexpr int32_t Move = platform::Animator::StringToHash("Move");
    static constexpr int32_t AttackSpeed = platform::Animator::StringToHash("AttackSpeed");

    // The stats once, from World::listPlayer[indexPlayer]; then health, speed and the weapon afresh.
    void InitData(int32_t indexPlayer);
    void GetDataFromDB(int32_t id);
    // Walks to the target; where the walk ends, reached or not, the weapon fires by itself.
    void PlayerMoveToPos(platform::Vector2 target);
    // Walks back to startPos; where the walk ends the survivor's object is switched off.
    void PlayerMoveToFinishPos();
    void PlayerMove(platform::Vector2 direction);
    void PlayerMoveEnd();
    void OnPressFire();
    void OnUpFire();
    void PlayerAttack();
    void AddSpeedRate(float rate) { fSpeed = fOriginSpeed * rate; }

    bool HoldsFire() const override { return bPressFire; }
    bool Walks() const override { return bMove; }
    bool IsDead() const override { return bDie; }
    bool FacesRight() const override { return bRight; }
    bool FiresSpecial() const override { return bSpecialBulletMode; }
    bool IsReloading() const override { return bReload; }
    void Reloading(bool value) override { bReload = value; }
    const PlayerData& Data() const override { return data; }
    platform::Animator* UpperBody() const override { return animatorPlayer_Upper.get(); }

    // --- Fields, in their declared order ---
    PlayerData data;
    platform::Ref<platform::Animator> animatorPlayer;
    platform::Ref<platform::Animator> animatorPlayer_Upper;
    platform::Ref<platform::SkeletonAnimation> skeletonUpper;
    platform::Ref<platform::SkeletonAnimation> skeletonLower;
    bool bSpecialBulletMode = false;
    bool bRight = true;
    bool bMove = false;
    bool bRoll = false;
    bool bDie = false;
    bool bReload = false;
    bool bLock = false;
    bool bInit = false;
    platform::Ref<CtrPlayerAttack_Raid> ctrPlayerAttack;
    int32_t totalHealth = 0;
    int32_t health = 0;
    float fOriginSpeed = 2.f;
    float fSpeed = 2.f;
    float fMultiple = 1.f;
    float fAnimationMoveSpeed = 1.f;
    platform::Vector2 startPos;
    platform::Transform* myTransform = nullptr;
    platform::Ref<platform::NavAgent2D> agent;
    bool bPressFire = false;
    platform::Vector3 leftPosition{-0.0244f, -0.4856f, 0.01f};
    platform::Vector3 rightPosition{-0.0244f, -0.4856f, -0.01f};

protected:
    void Awake() override;
    void Update() override;

private:
    void WalkTo(platform::Vector2 target, std::function<void(CtrPlayer_Raid&)> arrived);
    void Turn(float x);
    void SetMultiple(float multiple, float moveBack);
};
