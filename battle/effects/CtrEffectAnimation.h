#pragma once

#include <string>

#include "platform/animation/SkeletonAnimation.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Transform.h"

// A pooled skeletal-animation effect (a hit spark, the combo banner): it faces, plays its animation once,
// waits out the animation's length on game time and gives itself back to the pool. A fresh copy's first
// play starts 0.05 s late, once its skeleton has come up.
class CtrEffectAnimation : public platform::Behaviour {
public:
    void StartEffect(bool right);

    std::string strAniName = "animation";
    platform::Ref<platform::SkeletonAnimation> skeletonAnimation;
    // The animation's length, measured when the object is first enabled.
    float fDuration = 0.f;
    bool bFirst = true;
    bool bRight = true;
    platform::Transform* myTransform = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void CalculateZPos();
    void PlayOnce();
    platform::Routine ProcessEffect();

    bool measured_ = false;
};
