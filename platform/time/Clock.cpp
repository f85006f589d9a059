/*
 * Measures real time from a steady clock and wall time from the system clock in one Clock, and
 * derives both from a hand-advanced nanosecond counter in the other.
 */
#include "platform/time/Clock.h"

#include <algorithm>
#include <thread>

namespace platform {

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

std::int64_t SystemClock::RealNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start_)
        .count();
}

std::int64_t SystemClock::BeginFrame() {
    const std::int64_t now = RealNanoseconds();
    const std::int64_t delta = now - lastFrame_;
    lastFrame_ = now;
    return delta;
}

void SystemClock::PaceFrame(std::int64_t intervalNs) {
    const auto interval = std::chrono::nanoseconds(std::max<std::int64_t>(intervalNs, 0));
    const auto now = std::chrono::steady_clock::now();
    // The first call has no due time yet and starts from now. Otherwise the due time grows by
    // whole intervals, so small oversleeps do not add up.
    if (!nextFrame_ || now - *nextFrame_ > interval) {
        nextFrame_ = now;
    }
    *nextFrame_ += interval;
    std::this_thread::sleep_until(*nextFrame_);
}

DateTime SystemClock::UtcNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    return DateTime::UnixEpoch.AddTicks(ticks);
}

ManualClock::ManualClock(std::int64_t stepNs)
    : stepNs_(stepNs),
      wallBase_(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc),
      zone_(std::make_unique<FixedTimeZone>(TimeSpan::Zero)) {}

DateTime ManualClock::UtcNow() {
    // A tick is 100 ns, hence the division; only real time passed since wallBaseRealNs_ was taken
    // counts.
    return wallBase_.AddTicks((realNs_ - wallBaseRealNs_) / 100);
}

void ManualClock::SetUtcNow(DateTime utc) {
    wallBase_ = utc;
    wallBaseRealNs_ = realNs_;
}

}  // namespace platform
