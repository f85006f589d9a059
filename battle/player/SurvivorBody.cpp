/*
 * Turns move directions and fire presses into facing, walk animation and calls to the weapon,
 * keeping the flags that the weapon reads back through WeaponBearer. TakeParts has to come first:
 * it finds the transform that KeepDepth dereferences and the animators that TakeStats writes to.
 * bLock and bDie stop moving, firing and the depth update, while bRoll and bReload also hold back
 * a shot. PlayerMove switches fMultiple between walking and back-pedalling.
 */
#include "battle/player/SurvivorBody.h"

#include "battle/player/CtrPlayerAttack.h"
#include "platform/scene/GameObject.h"

namespace {

constexpr float kBackPedal = 0.7f;
constexpr float kHalfTurn = 180.f;
constexpr int32_t kPistol = 0;
constexpr int32_t kRifle = 2;

}  // namespace

void SurvivorBody::TakeParts() {
    myTransform = &transform();
    if (platform::SkeletonAnimation* lower = skeletonLower.get()) {
        animatorPlayer = lower->gameObject().GetComponent<platform::Animator>();
    }
    if (platform::SkeletonAnimation* upper = skeletonUpper.get()) {
        animatorPlayer_Upper = upper->gameObject().GetComponent<platform::Animator>();
    }
}

void SurvivorBody::TakeStats(const SurvivorStats::Loaded& loaded) {
    data = loaded.data;
    // Without a burst in the loaded stats the weapon keeps the burst settings it already has.
    if (CtrPlayerAttack* attack = Weapon(); attack != nullptr && loaded.burst) {
        attack->bBurstShot = true;
        attack->numBurstShot = loaded.burst->shots;
        attack->fAttackDelay_Burst = loaded.burst->delay;
    }
    SurvivorStats::Dress(loaded.skin, skeletonUpper.get(), skeletonLower.get());
    if (platform::Animator* upper = animatorPlayer_Upper.get()) {
        upper->SetFloat("Weapon", static_cast<float>(data.weaponType));
    }
    fAnimationMoveSpeed = data.weaponType == kPistol ? 1.5f : 1.f;
    if (platform::Animator* lower = animatorPlayer.get()) {
        lower->SetFloat(MoveSpeed, fAnimationMoveSpeed);
    }
}

bool SurvivorBody::KeepDepth() {
    if (bLock || bDie) {
        return false;
    }
    const platform::Vector3 position = myTransform->position();
    myTransform->position({position.x, position.y, position.y});
    return true;
}

void SurvivorBody::SetMultiple(float multiple, float moveBack) {
    fMultiple = multiple;
    if (platform::Animator* lower = animatorPlayer.get()) {
        lower->SetFloat(MoveBack, moveBack);
    }
}

void SurvivorBody::PlayerMove(platform::Vector2 _dir) {
    if (bLock || bDie) {
        return;
    }
    bMove = true;
    platform::Animator* lower = animatorPlayer.get();
    if (bPressFire && !bRoll) {
        // Firing keeps the facing: walking against it back-pedals.
        const bool against = (_dir.x < 0.f && bRight) || (_dir.x > 0.f && !bRight);
        const bool along = (_dir.x > 0.f && bRight) || (_dir.x < 0.f && !bRight);
        // Facing right with _dir.x at -1 gives 0.7 and "MoveBack" 1; turning the stick to +1 gives
        // 1 and 0 again. A purely vertical direction is neither case and keeps the last factor.
        // The comparisons spare the animator repeated writes while nothing changes.
        if (against && fMultiple != kBackPedal) {
            SetMultiple(kBackPedal, 1.f);
        } else if (along && fMultiple != 1.f) {
            SetMultiple(1.f, 0.f);
        }
    } else {
        // A roll keeps its own factor, so the walking pace returns with the first move after it.
        if (!bRoll && fMultiple != 1.f) {
            fMultiple = 1.f;
            if (lower != nullptr) {
                lower->SetFloat(MoveSpeed, fMultiple * fAnimationMoveSpeed);
                lower->SetFloat(MoveBack, 0.f);
            }
        }
        if (_dir.x < 0.f) {
            TurnTo(false);
        } else if (_dir.x > 0.f) {
            TurnTo(true);
        }
    }
    if (lower != nullptr) {
        lower->SetBool(Move, true);
    }
}

// The shot effect, the upper body's offset and OnTurned follow a real change of side; the lower
// body's rotation is set on every call.
void SurvivorBody::TurnTo(bool right) {
    if (bRight != right) {
        if (const CtrPlayerAttack* attack = Weapon()) {
            if (platform::GameObject* effect = attack->objShotEffect.get()) {
                effect->SetActive(false);
            }
        }
        if (platform::SkeletonAnimation* upper = skeletonUpper.get()) {
            upper->transform().localPosition(right ? rightPosition : leftPosition);
        }
        // Called before bRight changes, so an override that asks FacesRight still gets the old
        // side.
        OnTurned(right);
    }
    if (platform::SkeletonAnimation* lower = skeletonLower.get()) {
        lower->transform().localEulerY(right ? 0.f : kHalfTurn);
    }
    bRight = right;
}

void SurvivorBody::PlayerMoveEnd() {
    bMove = false;
    if (platform::Animator* lower = animatorPlayer.get()) {
        lower->SetBool(Move, false);
    }
}

void SurvivorBody::PlayerAttack() {
    if (bLock || bDie || bRoll || bReload) {
        return;
    }
    if (CtrPlayerAttack* attack = Weapon()) {
        attack->Fire();
    }
}

void SurvivorBody::OnPressFire() {
    if (bLock || bDie) {
        return;
    }
    // Just the first press doubles the attack animation's speed; further calls while fire is held
    // go straight to another shot attempt.
    if (!bPressFire && data.weaponType == kRifle) {
        if (platform::Animator* upper = animatorPlayer_Upper.get()) {
            upper->SetFloat(AttackSpeed, 2.f);
        }
    }
    // Set even when PlayerAttack then refuses because of a roll or reload, so the weapon still
    // sees fire as held.
    bPressFire = true;
    PlayerAttack();
}

// No check for lock or death here: a release during either must still clear the flag, or fire
// would stay held afterwards.
void SurvivorBody::OnUpFire() {
    bPressFire = false;
    if (data.weaponType == kRifle) {
        if (platform::Animator* upper = animatorPlayer_Upper.get()) {
            upper->SetFloat(AttackSpeed, 1.f);
        }
    }
}
