#include "battle/raid/CtrPlayer_Raid.h"

#include <optional>
#include <string>
#include <utility>

#include "battle/player/SurvivorStats.h"
#include "battle/raid/CtrPlayerAttack_Raid.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/world/World.h"
#include "platform/Log.h"

namespace {

constexpr float kSpeedScale = 1.5f;
constexpr float kBackPedal = 0.7f;
constexpr float kSamePlace = 1e-5f;
constexpr int32_t kPistol = 0;
constexpr int32_t kRifle = 2;

}  // namespace

void CtrPlayer_Raid::Awake() {
    myTransform = &transform();
    ctrPlayerAttack = gameObject().GetComponent<CtrPlayerAttack_Raid>();
    agent = gameObject().GetComponent<platform::NavAgent2D>();
    if (platform::SkeletonAnimation* lower = skeletonLower.get()) {
        animatorPlayer = lower->gameObject().GetComponent<platform::Animator>();
    }
    if (platform::SkeletonAnimation* upper = skeletonUpper.get()) {
        animatorPlayer_Upper = upper->gameObject().GetComponent<platform::Animator>();
    }
}

void CtrPlayer_Raid::InitData(int32_t indexPlayer) {
    CtrPlayerAttack_Raid* weapon = ctrPlayerAttack.get();
    if (!bInit) {
        const auto& records = World::Instance()->listPlayer;
        if (weapon != nullptr && indexPlayer >= 0 && static_cast<std::size_t>(indexPlayer) < records.size()) {
            weapon->playerInfo = records[static_cast<std::size_t>(indexPlayer)];
        }
        if (weapon != nullptr && weapon->playerInfo != nullptr) {
            GetDataFromDB(weapon->playerInfo->playerID);
        }
        bInit = true;
    }
    bMove = bRoll = bDie = false;
    totalHealth = health = data.originHealth;
    fOriginSpeed = fSpeed = data.moveSpeed * kSpeedScale;
    if (weapon != nullptr) {
        weapon->InitData();
    }
    StopAllCoroutines();
}

void CtrPlayer_Raid::GetDataFromDB(int32_t id) {
    CtrPlayerAttack_Raid* weapon = ctrPlayerAttack.get();
    const PlayerInfo* info = weapon != nullptr ? weapon->playerInfo.get() : nullptr;
    std::optional<SurvivorStats::Loaded> loaded =
        info != nullptr ? SurvivorStats::Load(*info, id) : std::nullopt;
    if (!loaded) {
        platform::Log::Error("[CtrPlayer_Raid] no survivor " + std::to_string(id) + " to send");
        return;
    }
    data = loaded->data;
    if (loaded->burst) {
        weapon->bBurstShot = true;
        weapon->numBurstShot = loaded->burst->shots;
        weapon->fAttackDelay_Burst = loaded->burst->delay;
    }
    SurvivorStats::Dress(loaded->skin, skeletonUpper.get(), skeletonLower.get());
    if (platform::Animator* upper = animatorPlayer_Upper.get()) {
        upper->SetFloat("Weapon", static_cast<float>(data.weaponType));
    }
    fAnimationMoveSpeed = data.weaponType == kPistol ? 1.5f : 1.f;
    if (platform::Animator* lower = animatorPlayer.get()) {
        lower->SetFloat(MoveSpeed, fAnimationMoveSpeed);
    }
    if (platform::NavAgent2D* walker = agent.get()) {
        walker->speed = fAnimationMoveSpeed;
    }
}

// ---- walking --------------------------------------------------------------------------------------------

void CtrPlayer_Raid::WalkTo(platform::Vector2 target, std::function<void(CtrPlayer_Raid&)> arrived) {
    const platform::Vector2 offset = target - myTransform->position().xy();
    const platform::Vector2 direction =
        offset.magnitude() <= kSamePlace ? platform::Vector2() : offset.normalized();
    PlayerMove(direction);
    platform::NavAgent2D* walker = agent.get();
    if (walker == nullptr) {
        return;
    }
    walker->SetDestination(target,
                           [self = platform::Ref<CtrPlayer_Raid>(*this), arrived = std::move(arrived)] {
                               if (CtrPlayer_Raid* live = self.get()) {
                                   arrived(*live);
                               }
                           });
}

void CtrPlayer_Raid::PlayerMoveToPos(platform::Vector2 target) {
    WalkTo(target, [](CtrPlayer_Raid& survivor) {
        survivor.PlayerMoveEnd();
        if (CtrPlayerAttack_Raid* weapon = survivor.ctrPlayerAttack.get()) {
            weapon->AutoFire();
        }
    });
}

void CtrPlayer_Raid::PlayerMoveToFinishPos() {
    WalkTo(startPos, [](CtrPlayer_Raid& survivor) { survivor.gameObject().SetActive(false); });
}

void CtrPlayer_Raid::SetMultiple(float multiple, float moveBack) {
    fMultiple = multiple;
    if (platform::Animator* lower = animatorPlayer.get()) {
        lower->SetFloat(MoveBack, moveBack);
    }
}

void CtrPlayer_Raid::PlayerMove(platform::Vector2 direction) {
    if (bLock || bDie) {
        return;
    }
    bMove = true;
    if (!bPressFire) {
        if (!bRoll && fMultiple != 1.f) {
            SetMultiple(1.f, 0.f);
            if (platform::Animator* lower = animatorPlayer.get()) {
                lower->SetFloat(MoveSpeed, fAnimationMoveSpeed);
            }
        }
        Turn(direction.x);
    } else {
        if (bRoll) {
            Turn(direction.x);
        }
        // Firing keeps the facing: walking against it back-pedals.
        const bool against = (direction.x < 0.f && bRight) || (direction.x > 0.f && !bRight);
        const bool along = (direction.x > 0.f && bRight) || (direction.x < 0.f && !bRight);
        if (against && fMultiple != kBackPedal) {
            SetMultiple(kBackPedal, 1.f);
        } else if (along && fMultiple != 1.f) {
            SetMultiple(1.f, 0.f);
        }
    }
    if (platform::Animator* lower = animatorPlayer.get()) {
        lower->SetBool(Move, true);
    }
}

void CtrPlayer_Raid::Turn(float x) {
    if (x == 0.f) {
        return;
    }
    const bool right = x > 0.f;
    if (bRight != right) {
        if (const CtrPlayerAttack_Raid* weapon = ctrPlayerAttack.get()) {
            if (platform::GameObject* effect = weapon->objShotEffect.get()) {
                effect->SetActive(false);
            }
        }
        if (platform::SkeletonAnimation* upper = skeletonUpper.get()) {
            upper->transform().localPosition(right ? rightPosition : leftPosition);
        }
    }
    if (platform::SkeletonAnimation* lower = skeletonLower.get()) {
        lower->transform().localEulerY(right ? 0.f : 180.f);
    }
    bRight = right;
}

void CtrPlayer_Raid::PlayerMoveEnd() {
    bMove = false;
    if (platform::Animator* lower = animatorPlayer.get()) {
        lower->SetBool(Move, false);
    }
}

void CtrPlayer_Raid::Update() {
    if (bLock || bDie) {
        return;
    }
    const platform::Vector3 position = myTransform->position();
    myTransform->position({position.x, position.y, position.y});
}

// ---- fire -----------------------------------------------------------------------------------------------

void CtrPlayer_Raid::OnPressFire() {
    if (bLock || bDie) {
        return;
    }
    if (!bPressFire && data.weaponType == kRifle) {
        if (platform::Animator* upper = animatorPlayer_Upper.get()) {
            upper->SetFloat(AttackSpeed, 2.f);
        }
    }
    bPressFire = true;
    PlayerAttack();
}

void CtrPlayer_Raid::OnUpFire() {
    bPressFire = false;
    if (data.weaponType == kRifle) {
        if (platform::Animator* upper = animatorPlayer_Upper.get()) {
            upper->SetFloat(AttackSpeed, 1.f);
        }
    }
}

void CtrPlayer_Raid::PlayerAttack() {
    if (bLock || bDie || bRoll || bReload) {
        return;
    }
    if (CtrPlayerAttack_Raid* weapon = ctrPlayerAttack.get()) {
        weapon->Fire();
    }
}
