#include "battle/effects/CtrSound.h"

#include "battle/pool/PoolingSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Wait.h"

void CtrSound::Awake() {
    myAudioSource = gameObject().GetComponent<platform::AudioSource>();
    if (platform::AudioSource* source = myAudioSource.get(); source != nullptr && source->clip()) {
        fDuration = source->clip()->length;
    }
}

void CtrSound::StartSound() {
    if (platform::AudioSource* source = myAudioSource.get()) {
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
