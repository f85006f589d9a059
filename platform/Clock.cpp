/*
 * Measures real time and frame lengths on the steady clock, counted from construction.
 */
#include "platform/Clock.h"

namespace platform {

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

std::int64_t SystemClock::RealNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start_)
        .count();
}

std::int64_t SystemClock::BeginFrame() {
    const std::int64_t now = RealNanoseconds();
    // lastFrame_ starts at 0, so the first frame covers everything since construction.
    const std::int64_t delta = now - lastFrame_;
    lastFrame_ = now;
    return delta;
}

}  // namespace platform
