#pragma once

#include <string_view>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

// A pooled one-shot sound: it plays its source's clip from the start and gives itself back to the pool
// after exactly the clip's length of game time. The caller decides whether effect sounds are muted.
class CtrSound : public platform::Behaviour {
public:
    // Takes the named sound from the pool and starts it, unless effect sounds are muted.
    static void PlayFromPool(std::string_view name);

    void StartSound();

    // The clip's length, measured at creation.
    float fDuration = 0.f;
    platform::Ref<platform::AudioSource> myAudioSource;

protected:
    void Awake() override;

private:
    platform::Routine ProcessSound();
};
