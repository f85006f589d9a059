/*
 * Takes a named sound from the pool, plays its clip from the start and returns the object once the
 * clip's length has passed. The length is read in Awake, so a clip swapped later keeps the old
 * time.
 */
#include "battle/effects/CtrSound.h"

#include "battle/pool/PoolingSystem.h"
#include "game_state/world/World.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Wait.h"

void CtrSound::Awake() {
    myAudioSource = gameObject().GetComponent<platform::AudioSource>();
    if (platform::AudioSource* source = myAudioSource.get(); source != nullptr && source->clip()) {
        fDuration = source->clip()->length;
    }
}

void CtrSound::PlayFromPool(std::string_view name) {
    PoolingSystem* pool = PoolingSystem::Instance();
    // Checked before the pool is asked, so a muted sound takes no object out.
    if (World::Instance()->isSOUNDmute || pool == nullptr) {
        return;
    }
    if (platform::GameObject* sound = pool->InstantiateAPS(name)) {
        if (CtrSound* ctrSound = sound->GetComponent<CtrSound>()) {
            ctrSound->StartSound();
        }
    }
}

void CtrSound::StartSound() {
    if (platform::AudioSource* source = myAudioSource.get()) {
        // Stopping first makes a reused source begin again from the start.
        source->Stop();
        source->Play();
    }
    StartCoroutine(ProcessSound());
}

platform::Routine CtrSound::ProcessSound() {
    co_await platform::WaitForSeconds(fDuration);
    if (platform::AudioSource* source = myAudioSource.get()) {
        source->Stop();
    }
    PoolingSystem::DestroyAPS(gameObject());
}
