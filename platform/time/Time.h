#pragma once

#include <cstdint>

#include "platform/time/DateTime.h"
#include "platform/time/TimeZone.h"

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

    // The wall clock: now in UTC, now as the device's local time, and the device's zone.
    static DateTime UtcNow();
    static DateTime Now();
    static const TimeZone& LocalZone();
};

}  // namespace platform
