/*
 * Forwards each call to the AudioSystem of the engine that is current at that moment, so it holds
 * no state of its own.
 */
#include "platform/audio/AudioListener.h"

#include "platform/Engine.h"
#include "platform/audio/AudioSystem.h"

namespace platform {

namespace {

AudioSystem& Output() {
    return Engine::Current().System<AudioSystem>();
}

}  // namespace

bool AudioListener::pause() {
    return Output().pause();
}

void AudioListener::pause(bool value) {
    Output().pause(value);
}

float AudioListener::volume() {
    return Output().volume();
}

void AudioListener::volume(float value) {
    Output().volume(value);
}

}  // namespace platform
