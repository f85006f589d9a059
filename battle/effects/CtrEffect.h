#pragma once

#include <vector>

#include "platform/animation/ParticleSystem.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Transform.h"

// A pooled particle effect: placed by its caller, it faces, plays every particle system, waits out its
// length on game time and gives itself back to the pool.
class CtrEffect : public platform::Behaviour {
public:
    void StartEffect(bool right);

    std::vector<platform::Ref<platform::ParticleSystem>> arrayParticle;
    // The template's value is a floor: at creation it is raised to the longest particle system.
    float fDuration = 0.f;
    bool bRight = true;
    platform::Transform* myTransform = nullptr;

protected:
    void Awake() override;
    // Depth, then facing by a half turn.
    virtual void CalculateZPos();
    // Rewinds every particle system, plays it and starts the life time.
    void PlayAll();

private:
    platform::Routine ProcessEffect();
};
