#pragma once

namespace platform {

// The running engine's audio output as game code reaches it: pause all sound, and the master volume.
class AudioListener {
public:
    static bool pause();
    static void pause(bool value);
    static float volume();
    static void volume(float value);
};

}  // namespace platform
