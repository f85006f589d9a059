#pragma once

#include "battle/enemy/attack/AimedAttackArea.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// An aimed area with an object the enemy throws onto it from its hand.
class ThrowAttackArea : public AimedAttackArea {
public:
    static constexpr const char* kThrowAnimation = "animation";
    static constexpr float kFlightSeconds = 1.f;

    // The thrown object flies from the hand to the area.
    void StartThrowObject();
    // The object lands: hidden, the blow shown, the area back under the enemy root.
    void StopThrowObject();
    void AreaOff();

    // Set on the template; the thrown object may be absent where no throw uses the area.
    platform::Ref<platform::GameObject> transformStartPos;
    platform::Ref<platform::GameObject> transformThrowObject;
    platform::Ref<platform::SkeletonAnimation> aniThrowObject;
    float fTime_Throw = 0.f;

protected:
    void Awake() override;
};
