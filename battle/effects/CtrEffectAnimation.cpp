/*
 * Plays one skeletal animation per use and returns the object to the pool when its measured length
 * has passed. The first use of a copy starts the animation inside the coroutine, later uses start
 * it at once.
 */
#include "battle/effects/CtrEffectAnimation.h"

#include "battle/effects/EffectPlacement.h"
#include "battle/pool/PoolingSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Wait.h"

namespace {

constexpr float kFirstPlayDelay = 0.05f;

}  // namespace

void CtrEffectAnimation::Awake() {
    myTransform = &transform();
    skeletonAnimation = gameObject().GetComponent<platform::SkeletonAnimation>();
}

void CtrEffectAnimation::OnEnable() {
    if (measured_) {
        return;
    }
    // Pooled copies are enabled again and again, so the length is read only once; changing
    // strAniName later does not update fDuration.
    measured_ = true;
    if (platform::SkeletonAnimation* skeleton = skeletonAnimation.get()) {
        fDuration = skeleton->AnimationLength(strAniName);
    }
}

void CtrEffectAnimation::StartEffect(bool right) {
    bRight = right;
    CalculateZPos();
    if (!bFirst) {
        PlayOnce();
    }
    StartCoroutine(ProcessEffect());
}

void CtrEffectAnimation::CalculateZPos() {
    EffectPlacement::DepthByHeight(*myTransform);
    EffectPlacement::FaceByTurn(*myTransform, bRight);
}

void CtrEffectAnimation::PlayOnce() {
    if (platform::SkeletonAnimation* skeleton = skeletonAnimation.get()) {
        skeleton->SetAnimation(0, strAniName, false);
    }
}

platform::Routine CtrEffectAnimation::ProcessEffect() {
    if (bFirst) {
        co_await platform::WaitForSeconds(kFirstPlayDelay);
        PlayOnce();
        // Cleared only after the late play, so a first use lasts 0.05 s plus fDuration.
        bFirst = false;
    }
    co_await platform::WaitForSeconds(fDuration);
    PoolingSystem::DestroyAPS(gameObject());
}
