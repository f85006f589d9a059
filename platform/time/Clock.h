#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/time/DateTime.h"
#include "platform/time/TimeZone.h"

namespace platform {

// The source of frame, real and wall-clock time for the frame loop. The engine asks it once per frame how
// much real time the new frame covers; real and wall time may also be read in between.
class Clock {
public:
    virtual ~Clock() = default;
    // Real time since the clock started, nanoseconds, never decreasing.
    virtual std::int64_t RealNanoseconds() = 0;
    // Called once at the start of each frame: the frame's length in nanoseconds.
    virtual std::int64_t BeginFrame() = 0;
    // The wall clock now, kind Utc, and the device's time zone.
    virtual DateTime UtcNow() = 0;
    virtual const TimeZone& LocalZone() const = 0;
    // The frame loop's pacing, called after each frame: waits until the next frame is due, `intervalNs`
    // after the last one was. The base waits for nothing, so a clock that makes its own time runs frames
    // back to back.
    virtual void PaceFrame(std::int64_t /*intervalNs*/) {}
};

// The device's monotonic clock.
class SystemClock final : public Clock {
public:
    SystemClock();
    std::int64_t RealNanoseconds() override;
    std::int64_t BeginFrame() override;
    DateTime UtcNow() override;
    const TimeZone& LocalZone() const override { return zone_; }
    // Sleeps until the next frame is due. A frame that ran more than one interval late starts the count
    // again from now, so a stall is not followed by a burst of frames that catch up.
    void PaceFrame(std::int64_t intervalNs) override;

private:
    std::chrono::steady_clock::time_point start_;
    std::int64_t lastFrame_ = 0;
    std::optional<std::chrono::steady_clock::time_point> nextFrame_;
    SystemTimeZone zone_;
};

// A clock for tests: every frame is one fixed step (1/60 s by default, rounded up to whole nanoseconds so
// that n steps never fall short of n/60 s), and Advance moves real and wall time on without a frame. The
// wall clock starts at 2026-01-01 00:00 UTC in a UTC zone unless the test sets another.
class ManualClock final : public Clock {
public:
    static constexpr std::int64_t kDefaultStepNs = 16'666'667;

    explicit ManualClock(std::int64_t stepNs = kDefaultStepNs);
    std::int64_t RealNanoseconds() override { return realNs_; }
    std::int64_t BeginFrame() override {
        realNs_ += stepNs_;
        return stepNs_;
    }
    DateTime UtcNow() override;
    const TimeZone& LocalZone() const override { return *zone_; }

    void Advance(std::int64_t nanoseconds) { realNs_ += nanoseconds; }
    // Puts the wall clock at the instant; real time keeps counting from here.
    void SetUtcNow(DateTime utc);
    void SetLocalZone(std::unique_ptr<TimeZone> zone) { zone_ = std::move(zone); }
    std::int64_t stepNs() const { return stepNs_; }

private:
    std::int64_t stepNs_;
    std::int64_t realNs_ = 0;
    DateTime wallBase_;
    std::int64_t wallBaseRealNs_ = 0;
    std::unique_ptr<TimeZone> zone_;
};

}  // namespace platform
