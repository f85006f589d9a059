#pragma once

#include <cstdint>

#include "battle/player/CtrPlayerAttack.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

class CtrPlayer_Raid;

// A raid survivor's weapon: the survivor's weapon core (set-up, shot routine, casts, head multiplier, reload,
// knife and bomb) without what belongs to the battle screen and its rules: no HUD, battle items, best weapon,
// tracers, camera shake, arcade score or head-hit sound; the skills that count the living enemies do nothing,
// and those the countdown opens act only while their flag is already set. It adds the automatic fire of five
// magazines at the formation point, after which the survivor walks back.
class CtrPlayerAttack_Raid : public CtrPlayerAttack {
public:
    static constexpr int32_t kPasses = 5;
    static constexpr float kReturnWait = 0.5f;

    // The stats from the survivor's record, its data and the team's skills; the magazine full.
    void InitData();
    // Without the best weapon's factor.
    void SetAttackDamage() override;
    // Starts the automatic fire; a second call starts a second one beside it.
    void AutoFire();
    platform::Routine CoAutoFire();
    void ShowBulletTrail(platform::Vector3 /*_posEnd*/) {}
    void ApplyFlashMuzzle() {}

    // The raid survivor carrying it; the battle weapon's own survivor reference stays empty here.
    platform::Ref<CtrPlayer_Raid> ctrPlayer;

protected:
    void Awake() override;
    WeaponBearer* Bearer() const override;
    void AfterShots() override {}
    void SpendSpecialBullet() override {}

private:
    void ShowTrail(platform::Vector3 /*end*/) override {}
    void ShakeForHit() override {}
    // Until the next automatic shot: the attack animation, but never before the shot's hit check.
    platform::Routine NextAutoShot();
    void SetReloading(bool value);
};
