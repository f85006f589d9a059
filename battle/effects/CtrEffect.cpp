/*
 * Places and turns the effect, restarts its particle systems, and after fDuration clears them and
 * returns the object to the pool. StartEffect needs Awake to have set myTransform and the
 * duration.
 */
#include "battle/effects/CtrEffect.h"

#include <algorithm>

#include "battle/effects/EffectPlacement.h"
#include "battle/pool/PoolingSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Wait.h"

void CtrEffect::Awake() {
    myTransform = &transform();
    for (const platform::Ref<platform::ParticleSystem>& particles : arrayParticle) {
        if (particles.alive()) {
            // Only ever raises the value: a floor of 1 with systems of 0.5 and 2 gives 2.
            fDuration = std::max(fDuration, particles->duration);
        }
    }
}

void CtrEffect::StartEffect(bool right) {
    bRight = right;
    CalculateZPos();
    PlayAll();
}

void CtrEffect::CalculateZPos() {
    EffectPlacement::DepthByHeight(*myTransform);
    EffectPlacement::FaceByTurn(*myTransform, bRight);
}

void CtrEffect::PlayAll() {
    for (const platform::Ref<platform::ParticleSystem>& particles : arrayParticle) {
        if (particles.alive()) {
            // Stop and Clear remove what a reused copy still shows before it plays again.
            particles->Stop();
            particles->Clear();
            particles->Play();
        }
    }
    StartCoroutine(ProcessEffect());
}

platform::Routine CtrEffect::ProcessEffect() {
    co_await platform::WaitForSeconds(fDuration);
    for (const platform::Ref<platform::ParticleSystem>& particles : arrayParticle) {
        if (particles.alive()) {
            particles->Clear();
        }
    }
    PoolingSystem::DestroyAPS(gameObject());
}
