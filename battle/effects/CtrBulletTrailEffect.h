#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Transform.h"

// A pooled bullet tracer that flies from the muzzle to the hit and gives itself back to the pool as soon
// as it arrives.
class CtrBulletTrailEffect : public platform::Behaviour {
public:
    void StartEffect(platform::Vector3 start, platform::Vector3 end);

    float fDuration = 0.1f;
    platform::Transform* myTransform = nullptr;

protected:
    void Awake() override { myTransform = &transform(); }
};
