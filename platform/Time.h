#pragma once

#include <cstdint>

namespace platform {

// The frame clocks of the running engine, as game code reads them.
class Time {
public:
    // Game time of the current frame in seconds: the frame's length times the time scale.
    static float deltaTime();
    static float unscaledDeltaTime();
    // Game and unscaled time since start-up, seconds, at the start of the current frame.
    static double time();
    static double unscaledTime();
    // Real time since start-up, read now (it moves within a frame).
    static double realtimeSinceStartup();
    static float timeScale();
    static void timeScale(float scale);
    static std::int64_t frameCount();
};

}  // namespace platform
