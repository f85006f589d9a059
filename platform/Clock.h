#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

// The source of frame and real time for the frame loop. The engine asks it once per frame how much real
// time the new frame covers; real time may also be read in between.
class Clock {
public:
    virtual ~Clock() = default;
    // Real time since the clock started, nanoseconds, never decreasing.
    virtual std::int64_t RealNanoseconds() = 0;
    // Called once at the start of each frame: the frame's length in nanoseconds.
    virtual std::int64_t BeginFrame() = 0;
};

// The device's monotonic clock.
class SystemClock final : public Clock {
public:
    SystemClock();
    std::int64_t RealNanoseconds() override;
    std::int64_t BeginFrame() override;

private:
    std::chrono::steady_clock::time_point start_;
    std::int64_t lastFrame_ = 0;
};

// A clock for tests: every frame is one fixed step (1/60 s by default, rounded up to whole nanoseconds so
// that n steps never fall short of n/60 s), and Advance moves real time on without a frame.
class ManualClock final : public Clock {
public:
    static constexpr std::int64_t kDefaultStepNs = 16'666'667;

    explicit ManualClock(std::int64_t stepNs = kDefaultStepNs) : stepNs_(stepNs) {}
    std::int64_t RealNanoseconds() override { return realNs_; }
    std::int64_t BeginFrame() override {
        realNs_ += stepNs_;
        return stepNs_;
    }
    void Advance(std::int64_t nanoseconds) { realNs_ += nanoseconds; }
    std::int64_t stepNs() const { return stepNs_; }

private:
    std::int64_t stepNs_;
    std::int64_t realNs_ = 0;
};

}  // namespace platform
