#pragma once

#include <cstdint>

#include "battle/player/CtrPlayerAttack.h"
#include "battle/player/PlayerData.h"
#include "battle/player/SurvivorBody.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Transform.h"

class CtrEnermy;
class ShakeCamera;
class ViewPlayer;

// The fielded survivor of a search, stage or arcade battle, one per scene: its stats from the character
// and weapon tables and its record, the battle items it brings, health counted in hits, walking from the
// keys and the on-screen joystick with facing and back-pedalling, the roll, the fire, release and reload
// entries of the HUD, knife defence, and its death, which hands over to the scene controller.
//
// It applies no bounds to its own motion: the scene keeps it inside the walkable area.
class CtrPlayer : public SurvivorBody {
public:
    static constexpr const char* kDeadSound = "play_common_sfx_playerdead";
    static constexpr const char* kJoystickName = "Joystick";
    static constexpr int32_t kItemCount = 8;
    // Animator parameter ids beside the body's.
    static constexpr int32_t Roll = platform::Animator::StringToHash("Roll");
    static constexpr int32_t Die = platform::Animator::StringToHash("Die");

    // The scene's survivor, or null.
    static CtrPlayer* Instance() { return instance_.get(); }

    void InitData();
    void InitData_Arcade();
    void GetDataFromDB(int32_t _id);
    void GetBattleItemInfo();
    void SetBattleItem(int32_t _id);

    // The body's walk, along the direction at half speed vertically.
    void PlayerMove(platform::Vector2 _dir);
    void PlayerMoveEnd();
    void HandleKeyboardInput();
    void HandleJoystickInput();
    bool HasKeyboardInput() const;
    bool HasJoystickInput() const;

    void PlayerRoll();
    void RollEnd();
    void ClickReload();

    // Every hit costs one, whatever the damage.
    void PlayerDamage(float _damage);
    void DefenceKnife(float _damage, CtrEnermy& _enermy);
    void CameraShaking();

    // --- Fields beside the body's, in their declared order ---
    // The light cone in front of the survivor.
    platform::Ref<platform::GameObject> tfSpotLight;
    bool bEnableRoll = true;
    platform::Ref<CtrPlayerAttack> ctrPlayerAttack;
    platform::Ref<ViewPlayer> viewPlayer;
    platform::Ref<ShakeCamera> shakeCam;
    int32_t countKnifeFromPlay = 0;
    platform::Vector3 vecDirection;
    platform::Vector2 inputDir;
    bool bDelayKnife = false;
    bool bBattleItem_Armor = false;
    // A bomb was brought and one throw is left: the HUD shows its button.
    bool bBattleItem_Bomb = false;
    bool bBattleItem_Knife = false;
    bool bBattleItem_Can = false;
    bool bBattleItem_Grip = false;
    bool bBattleItem_Scope = false;
    bool bBattleItem_Magazine = false;
    bool bBattleItem_Compensator = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    platform::Routine StartCo();
    platform::Routine DieCo();
    platform::Routine DelayKnifeCo();
    // Never started: the roll's motion comes from the roll clip and its end event.
    platform::Routine ProcessRoll();
    // The flag of an item index 0 to 7.
    bool& ItemFlag(int32_t index);
    // The walking-speed factor of the set-up: the can's, unless the skill replaces it.
    float SpeedFactor(const char* skill, bool can) const;
    CtrPlayerAttack* Weapon() const override { return ctrPlayerAttack.get(); }
    // The light cone opens again on the new side.
    void OnTurned(bool right) override;
    static platform::Vector2 Normalised(platform::Vector2 input);
    static bool IsZero(float value) { return value == 0.f; }

    static inline platform::Ref<CtrPlayer> instance_;
};
