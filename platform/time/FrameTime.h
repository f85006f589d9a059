#pragma once

#include <cstdint>

namespace platform {

// Which clock a wait counts on.
enum class ClockKind {
    Scaled,    // game time: frame time × time scale; frozen while the time scale is 0
    Unscaled,  // frame time regardless of the time scale
    Realtime,  // real time since start-up, read from the clock
};

// The frame loop's clocks, advanced once at the start of each frame. Counters are nanoseconds so that
// "the first frame whose accumulated time reaches d" is exact; the float deltas are what game code reads.
struct FrameTime {
    std::int64_t frameCount = 0;
    std::int64_t scaledNs = 0;
    std::int64_t unscaledNs = 0;
    std::int64_t realNs = 0;  // real time at the start of this frame
    float deltaTime = 0.f;
    float unscaledDeltaTime = 0.f;
    float timeScale = 1.f;

    std::int64_t Counter(ClockKind clock) const {
        switch (clock) {
            case ClockKind::Scaled:
                return scaledNs;
            case ClockKind::Unscaled:
                return unscaledNs;
            case ClockKind::Realtime:
                return realNs;
        }
        return realNs;
    }
};

}  // namespace platform
