#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

// A sound trigger of the battle scene, bound to an animation or a control.
class CtrActionNext : public platform::Behaviour {
public:
    // Plays the audio source once.
    void SoundGo() {
        if (platform::AudioSource* source = audio.get()) {
            source->Play();
        }
    }

    platform::Ref<platform::AudioSource> audio;
};
