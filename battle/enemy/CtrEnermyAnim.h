#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

// The walk sound of an enemy's skin, restarted by the walk animation's event.
class CtrEnermyAnim : public platform::Behaviour {
public:
    void BearWalk() {
        if (soundWalk.alive()) {
            soundWalk->Stop();
            soundWalk->Play();
        }
    }

    platform::Ref<platform::AudioSource> soundWalk;
};
