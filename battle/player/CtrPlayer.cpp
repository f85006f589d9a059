/*
 * Runs the fielded survivor from set-up to death. Start's routine loads stats and items through
 * InitData or InitData_Arcade, and Update turns input into vecDirection and moves the transform
 * along it. The flags bLock, bDie, bRoll and bMove, shared with the base body, decide whether
 * walking, hits and reloads take effect. Hits arrive through DefenceKnife or PlayerDamage, and the
 * last one starts the routine that reports the failure. Items must be taken before health, speed
 * and the weapon are set up, since these read the item flags.
 */
#include "battle/player/CtrPlayer.h"

#include <optional>
#include <string>

#include "battle/camera/ShakeCamera.h"
#include "battle/enemy/CtrEnermy.h"
#include "battle/game/CtrGame.h"
#include "battle/hud/ViewPlayer.h"
#include "battle/player/CtrPlayerAttack.h"
#include "battle/player/SurvivorStats.h"
#include "game_state/debug/CheatManager.h"
#include "game_state/loading/GameManager.h"
#include "game_state/loading/PanelLoading.h"
#include "game_state/skills/MgrSkill.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "platform/render/Camera.h"
#include "platform/tasks/Wait.h"
#include "platform/time/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float kFirstStartWait = 0.5f;
constexpr float kAfterSetUpWait = 0.1f;
constexpr float kDeathEndingSeconds = 3.f;
constexpr float kKnifeCoolDown = 1.f;
constexpr float kSpeedScale = 1.5f;
constexpr float kRollMultiple = 3.f;
constexpr float kRollSpeed = 3.f;
constexpr float kLightConeScale = 0.7f;
constexpr float kLightConeTurn = 0.1f;

}  // namespace

// ---- creation and set-up --------------------------------------------------------------------------------

void CtrPlayer::Awake() {
    // The latest survivor to wake becomes the one that Instance() returns, which BombDmgZone uses
    // to find the weapon.
    instance_ = this;
    TakeParts();
    viewPlayer = gameObject().GetComponent<ViewPlayer>();
    ctrPlayerAttack = gameObject().GetComponent<CtrPlayerAttack>();
    // Without a main camera shakeCam stays empty and CameraShaking does nothing.
    if (platform::Camera* camera = platform::Camera::main()) {
        shakeCam = camera->gameObject().GetComponent<ShakeCamera>();
    }
}

void CtrPlayer::Start() {
    StartCoroutine(StartCo());
}

platform::Routine CtrPlayer::StartCo() {
    World& world = *World::Instance();
    // The flag lives in World, not in the survivor, so a later battle that finds it set skips the
    // half second.
    if (!world.bStart) {
        world.bStart = true;
        co_await platform::WaitForSeconds(kFirstStartWait);
    }
    const CtrGame* game = CtrGame::Instance();
    if (game != nullptr && game->bContextRejected) {
        // The battle is not played: the scene controller sends the player back.
        co_return;
    }
    if (game != nullptr && game->bArcadeMode) {
        InitData_Arcade();
    } else {
        InitData();
    }
    // The loading panel goes off after the set-up, when health, speed and weapon have their
    // values.
    if (GameManager* manager = GameManager::Instance()) {
        if (PanelLoading* loading = manager->_PanelLoading.get()) {
            loading->LoadingOff();
        }
    }
    co_await platform::WaitForSeconds(kAfterSetUpWait);
}

void CtrPlayer::GetDataFromDB(int32_t _id) {
    const PlayerInfo* info = World::Instance()->currentPlayerInfo.get();
    std::optional<SurvivorStats::Loaded> loaded =
        info != nullptr ? SurvivorStats::Load(*info, _id) : std::nullopt;
    // Stats already held in data stay as they are when the id cannot be loaded, and the callers go
    // on with their set-up.
    if (!loaded) {
        platform::Log::Error("[CtrPlayer] no survivor " + std::to_string(_id) + " to field");
        return;
    }
    TakeStats(*loaded);
}

float CtrPlayer::SpeedFactor(const char* skill, bool can) const {
    float factor = 1.f;
    if (can) {
        factor = 1.f + 0.03f * static_cast<float>(World::Instance()->LevelCan() + 1);
    }
    // The skill replaces the can's factor and is not multiplied into it. A can at level 2 gives 1
    // + 0.03 × 3 = 1.09, but with a skill value of 0.05 the result is 1.05.
    if (const MgrSkill* skills = MgrSkill::Instance()) {
        if (auto found = skills->skillDatas.find(skill); found != skills->skillDatas.end()) {
            factor = 1.f + found->second.value_01;
        }
    }
    return factor;
}

void CtrPlayer::InitData() {
    // A repeated call keeps the loaded stats but runs everything below again, including taking one
    // unit of each slotted item from the stock.
    if (!bInit) {
        GetDataFromDB(World::Instance()->currentPlayerInfo->playerID);
        bInit = true;
    }
    // Has to come first: the armour and can flags are read below, and the magazine, grip and scope
    // flags in the weapon's set-up.
    GetBattleItemInfo();
    const World& world = *World::Instance();
    totalHealth = data.originHealth;
    if (bBattleItem_Armor) {
        // An originHealth of 3 with armour at level 2 gives 3 + 2 + 1 = 6 hits.
        totalHealth = data.originHealth + world.LevelArmor() + 1;
    }
    const int32_t grade = world.currentPlayerInfo->playerGrade;
    // The two grade tests add up: grades 2 and 3 give one more hit, grade 4 and above gives two.
    if (grade > 1) {
        ++totalHealth;
    }
    if (grade > 3) {
        ++totalHealth;
    }
    health = totalHealth;
    const float factor = SpeedFactor("1801", bBattleItem_Can);
    bMove = bRoll = bDie = false;
    // A moveSpeed of 2 with a factor of 1.09 gives 2 × 1.09 × 1.5 = 3.27 units per second while
    // fMultiple is 1.
    fOriginSpeed = fSpeed = factor * data.moveSpeed * kSpeedScale;
    if (ViewPlayer* view = viewPlayer.get()) {
        view->InitHealth();
    }
    if (CtrPlayerAttack* attack = ctrPlayerAttack.get()) {
        attack->InitData();
    }
}

// The arcade set-up spends no battle items and adds no armour or grade bonus, so health is the
// table's value. Its speed skill has an id of its own, and the can is left out by passing false.
void CtrPlayer::InitData_Arcade() {
    if (!bInit) {
        GetDataFromDB(World::Instance()->currentPlayerInfo->playerID);
        bInit = true;
    }
    totalHealth = health = data.originHealth;
    const float factor = SpeedFactor("1802", false);
    bMove = bRoll = bDie = false;
    fOriginSpeed = fSpeed = factor * data.moveSpeed * kSpeedScale;
    if (CtrPlayerAttack* attack = ctrPlayerAttack.get()) {
        attack->InitData_Arcade();
    }
    // Arcade starts in special-bullet mode, where the weapon's SpendSpecialBullet takes nothing
    // from the stock.
    bSpecialBulletMode = true;
}

// ---- battle items ---------------------------------------------------------------------------------------

bool& CtrPlayer::ItemFlag(int32_t index) {
    // The position in this table is the item id and must match the rows of kStocks in
    // SetBattleItem. The index is not checked here, so callers have to keep it within 0 to 7.
    bool* flags[kItemCount] = {&bBattleItem_Armor,    &bBattleItem_Bomb,       &bBattleItem_Knife,
                               &bBattleItem_Can,      &bBattleItem_Grip,       &bBattleItem_Scope,
                               &bBattleItem_Magazine, &bBattleItem_Compensator};
    return *flags[index];
}

void CtrPlayer::GetBattleItemInfo() {
    // Cleared first so that an item from an earlier set-up does not carry over into this one.
    for (int32_t i = 0; i < kItemCount; ++i) {
        ItemFlag(i) = false;
    }
    const PlayerInfo& info = *World::Instance()->currentPlayerInfo;
    // Read before any is spent: an empty stock may clear a slot of the record.
    const int32_t slots[3] = {info.playerItemSlot01, info.playerItemSlot02, info.playerItemSlot03};
    // The same id in two slots takes two units. With one unit in stock the second call finds none
    // and empties a slot, while the flag stays set from the first.
    for (const int32_t slot : slots) {
        SetBattleItem(slot);
    }
}

void CtrPlayer::SetBattleItem(int32_t _id) {
    // An emptied slot holds -1 and ends here, as does an id above 7.
    if (_id < 0 || _id >= kItemCount) {
        return;
    }
    World& world = *World::Instance();
    struct Stock {
        int32_t (World::*get)() const;
        void (World::*set)(int32_t);
    };
    // Row i must name the getter and setter of the item whose flag is at index i. The member types
    // in Stock select the right overload of each pair.
    static constexpr Stock kStocks[kItemCount] = {
        {&World::CountArmor, &World::CountArmor},       {&World::CountBomb, &World::CountBomb},
        {&World::CountKnife, &World::CountKnife},       {&World::CountCan, &World::CountCan},
        {&World::CountGrip, &World::CountGrip},         {&World::CountScope, &World::CountScope},
        {&World::CountMagazine, &World::CountMagazine}, {&World::CountCompensator, &World::CountCompensator},
    };
    const Stock& stock = kStocks[_id];
    const int32_t count = (world.*stock.get)();
    if (count >= 1) {
        (world.*stock.set)(count - 1);
        ItemFlag(_id) = true;
        if (&ItemFlag(_id) == &bBattleItem_Knife) {
            // Knife level 0 gives two defences, level 3 gives five. DefenceKnife uses them up one
            // by one.
            countKnifeFromPlay = world.LevelKnife() + 2;
        }
        return;
    }
    PlayerInfo& info = *world.currentPlayerInfo;
    // With no stock left, the item is removed from the player's record, so the next set-up finds
    // the slot empty. One call clears one slot, the first that holds the id.
    for (int32_t* slot : {&info.playerItemSlot01, &info.playerItemSlot02, &info.playerItemSlot03}) {
        if (*slot == _id) {
            *slot = -1;
            return;
        }
    }
}

// ---- movement -------------------------------------------------------------------------------------------

void CtrPlayer::Update() {
    // When KeepDepth returns false, this frame reads no input and moves nothing.
    if (!KeepDepth()) {
        return;
    }
    // The keyboard comes first, so when both devices give a direction the joystick's is the one
    // that remains in vecDirection.
    HandleKeyboardInput();
    HandleJoystickInput();
    const float dt = platform::Time::deltaTime();
    // Rolling comes before walking and leaves fSpeed out: with fMultiple at 3 it covers 3 × 3 = 9
    // units per second along a direction of length 1.
    if (bRoll) {
        myTransform->Translate(vecDirection * (fMultiple * kRollSpeed * dt));
    } else if (bMove) {
        myTransform->Translate(vecDirection * (fSpeed * fMultiple * dt));
    }
}

platform::Vector2 CtrPlayer::Normalised(platform::Vector2 input) {
    return input.normalized();
}

bool CtrPlayer::HasKeyboardInput() const {
    using platform::KeyCode;
    for (const KeyCode key : {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D}) {
        if (platform::Input::GetKey(key)) {
            return true;
        }
    }
    return false;
}

bool CtrPlayer::HasJoystickInput() const {
    // Looked up by name on each call. A missing object or component counts as no joystick input.
    const platform::GameObject* object = platform::GameObject::Find(kJoystickName);
    const platform::Joystick* joystick =
        object != nullptr ? object->GetComponent<platform::Joystick>() : nullptr;
    return joystick != nullptr && (!IsZero(joystick->Horizontal()) || !IsZero(joystick->Vertical()));
}

void CtrPlayer::HandleKeyboardInput() {
    using platform::KeyCode;
    // Opposite keys cancel, so A and D together count as no input. W and D give (1, 1), which is
    // normalised to about (0.71, 0.71), so a diagonal is no faster than a straight walk.
    platform::Vector2 input;
    if (platform::Input::GetKey(KeyCode::W)) {
        input.y += 1.f;
    }
    if (platform::Input::GetKey(KeyCode::S)) {
        input.y -= 1.f;
    }
    if (platform::Input::GetKey(KeyCode::A)) {
        input.x -= 1.f;
    }
    if (platform::Input::GetKey(KeyCode::D)) {
        input.x += 1.f;
    }
    if (!IsZero(input.x) || !IsZero(input.y)) {
        inputDir = Normalised(input);
        PlayerMove(inputDir);
    } else if (bMove && !HasJoystickInput()) {
        // The joystick is asked first, because a frame without keys would otherwise break off a
        // walk that the joystick is driving.
        PlayerMoveEnd();
    }
}

void CtrPlayer::HandleJoystickInput() {
    const platform::GameObject* object = platform::GameObject::Find(kJoystickName);
    const platform::Joystick* joystick =
        object != nullptr ? object->GetComponent<platform::Joystick>() : nullptr;
    if (joystick == nullptr) {
        return;
    }
    const platform::Vector2 input(joystick->Horizontal(), joystick->Vertical());
    if (!IsZero(input.x) || !IsZero(input.y)) {
        // The deflection gives the direction only: a half-deflected stick walks at full speed.
        inputDir = Normalised(input);
        PlayerMove(inputDir);
    } else if (bMove && !HasKeyboardInput()) {
        // The same rule the other way round: an idle joystick must not end a walk driven by the
        // keys.
        PlayerMoveEnd();
    }
}

void CtrPlayer::PlayerMove(platform::Vector2 _dir) {
    if (bLock || bDie) {
        return;
    }
    // The body still gets the full direction and only the motion is flattened: (0.71, 0.71) moves
    // as (0.71, 0.35).
    vecDirection = {_dir.x, 0.5f * _dir.y, 0.f};
    SurvivorBody::PlayerMove(_dir);
}

void CtrPlayer::OnTurned(bool /*right*/) {
    if (platform::GameObject* light = tfSpotLight.get()) {
        // A cone still opening from the last turn would go on writing its scale over the zero set
        // below.
        platform::Tween::Kill(light->transform());
        platform::Vector3 scale = light->transform().localScale();
        scale.x = 0.f;
        light->transform().localScale(scale);
        platform::TransformTween::ScaleX(light->transform(), kLightConeScale, kLightConeTurn)
            .SetEase(platform::Ease::Linear);
    }
}

void CtrPlayer::PlayerMoveEnd() {
    vecDirection = platform::Vector3::zero();
    SurvivorBody::PlayerMoveEnd();
}

// ---- roll -----------------------------------------------------------------------------------------------

void CtrPlayer::PlayerRoll() {
    // Stays false until RollEnd, so further calls during a roll change nothing.
    if (!bEnableRoll) {
        return;
    }
    bEnableRoll = false;
    bRoll = true;
    for (platform::Animator* animator : {animatorPlayer.get(), animatorPlayer_Upper.get()}) {
        if (animator != nullptr) {
            animator->SetTrigger(Roll);
        }
    }
    if (bMove) {
        vecDirection.y *= 0.5f;
    } else {
        // A standing survivor has no direction to roll along, so the lower skeleton gives it: a Y
        // angle other than 0 means left. Without a skeleton the roll goes right.
        const platform::SkeletonAnimation* lower = skeletonLower.get();
        const bool facingLeft = lower != nullptr && lower->transform().localEulerY() != 0.f;
        vecDirection = {facingLeft ? -1.f : 1.f, 0.f, 0.f};
    }
    fMultiple = kRollMultiple;
}

// Reached through the roll clip's end event in CtrPlayerAnim. fMultiple has to return to 1 because
// walking is multiplied by it too.
void CtrPlayer::RollEnd() {
    bMove = false;
    bRoll = false;
    fMultiple = 1.f;
    bEnableRoll = true;
}

platform::Routine CtrPlayer::ProcessRoll() {
    co_await platform::WaitForSeconds(0.1f);
    bMove = true;
    fMultiple = 4.f;
    co_await platform::WaitForSeconds(0.2f);
    fMultiple = 3.f;
    co_await platform::WaitForSeconds(0.05f);
    fMultiple = 1.f;
    bMove = false;
    bRoll = false;
    co_await platform::WaitForSeconds(0.5f);
    bEnableRoll = true;
}

// ---- fire -----------------------------------------------------------------------------------------------

void CtrPlayer::ClickReload() {
    if (bLock || bDie) {
        return;
    }
    if (CtrPlayerAttack* attack = ctrPlayerAttack.get()) {
        attack->ReloadMagazine();
    }
}

// ---- hits and death -------------------------------------------------------------------------------------

void CtrPlayer::CameraShaking() {
    if (ShakeCamera* shake = shakeCam.get()) {
        shake->CameraShaking();
    }
}

void CtrPlayer::PlayerDamage(float /*_damage*/) {
    const CheatManager* cheats = CheatManager::ExistingInstance();
    const CtrGame* game = CtrGame::Instance();
    // The roll works as a dodge here: hits during it cost nothing. The same holds while locked,
    // after death, under the cheat and once victory is decided.
    if ((cheats != nullptr && cheats->invincibility()) || bLock || bRoll || bDie ||
        (game != nullptr && game->bVictoryDecided)) {
        return;
    }
    CameraShaking();
    --health;
    if (health <= 0) {
        if (SoundManager* sound = SoundManager::Instance()) {
            sound->PlayEffect(kDeadSound);
        }
        bMove = false;
        bRoll = false;
        health = 0;
        // Set in the same call that brings health to 0, so the guard above turns later hits away
        // and DieCo is not started twice.
        bDie = true;
        for (platform::Animator* animator : {animatorPlayer.get(), animatorPlayer_Upper.get()}) {
            if (animator != nullptr) {
                animator->SetTrigger(Die);
            }
        }
        StartCoroutine(DieCo());
    }
    // Also runs after a fatal hit, when health has been set to exactly 0.
    if (ViewPlayer* view = viewPlayer.get()) {
        view->UpdateHealth();
    }
}

platform::Routine CtrPlayer::DieCo() {
    // The pending clear is cancelled before the three seconds begin, so it cannot come up during
    // the death. The controller is fetched again after the wait, as it may have changed meanwhile.
    if (CtrGame* game = CtrGame::Instance()) {
        game->CancelGameClear();
    }
    co_await platform::WaitForSeconds(kDeathEndingSeconds);
    if (CtrGame* game = CtrGame::Instance()) {
        game->GameFail();
    }
}

void CtrPlayer::DefenceKnife(float _damage, CtrEnermy& _enermy) {
    if (bLock || bRoll || bDie) {
        return;
    }
    // A charge is used when the knife was brought, one is left and the cool-down is over. The
    // attacker is then killed and the survivor loses no health; in the other cases the hit counts
    // as usual.
    if (!bBattleItem_Knife || bDelayKnife || countKnifeFromPlay < 1) {
        PlayerDamage(_damage);
        return;
    }
    if (CtrPlayerAttack* attack = ctrPlayerAttack.get()) {
        attack->StartKnife();
    }
    _enermy.DamageKill();
    --countKnifeFromPlay;
    // For the next second further hits go to PlayerDamage, even with charges left.
    StartCoroutine(DelayKnifeCo());
}

platform::Routine CtrPlayer::DelayKnifeCo() {
    bDelayKnife = true;
    co_await platform::WaitForSeconds(kKnifeCoolDown);
    bDelayKnife = false;
}
