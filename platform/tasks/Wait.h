#pragma once

#include <cassert>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "platform/events/Event.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/time/FrameTime.h"

namespace platform {

namespace detail {
struct RoutineSlot;
void RunRoutineStep(const std::shared_ptr<RoutineSlot>& slot, std::coroutine_handle<> handle);
}  // namespace detail

class WaitScheduler;

// A frame-loop wait: the next frame, a delay on one of the clocks, or a condition tested once per frame.
// Awaited in a task it resumes in the frame's wait phase; awaited in a timed routine it resumes in the
// routine phase. A cancelled token ends it at once with OperationCanceledException. Destroying the
// suspended coroutine takes the wait off the schedule.
// A wait copies its token into itself after the coroutine has resumed from an earlier wait; g++ 12's
// SLP vectoriser once built that copy from registers the resumption had not set, which is why the
// build turns that pass off (see the top-level CMakeLists.txt).
class WaitAwaiter {
public:
    enum class Kind { NextFrame, Delay, Until };

    WaitAwaiter(Kind kind, std::int64_t delayNs, ClockKind clock, std::function<bool()> predicate,
                CancellationToken token)
        : kind_(kind),
          delayNs_(delayNs),
          clock_(clock),
          predicate_(predicate ? std::make_shared<const std::function<bool()>>(std::move(predicate))
                               : nullptr),
          token_(std::move(token)) {}
    // Movable only before it is awaited (a scheduled wait is referred to by address).
    WaitAwaiter(WaitAwaiter&& other) noexcept
        : kind_(other.kind_),
          delayNs_(other.delayNs_),
          clock_(other.clock_),
          predicate_(std::move(other.predicate_)),
          token_(std::move(other.token_)) {
        assert(other.scheduler_ == nullptr && "a scheduled wait is referred to by its address");
    }
    WaitAwaiter(const WaitAwaiter&) = delete;
    WaitAwaiter& operator=(const WaitAwaiter&) = delete;
    ~WaitAwaiter();

    bool await_ready() noexcept {
        cancelled_ = token_.IsCancellationRequested();
        return cancelled_;
    }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        if constexpr (requires { handle.promise().slot; }) {
            slot_ = handle.promise().slot;
        }
        Schedule(handle);
    }
    void await_resume();

    // Scheduler side.
    bool IsDue(const FrameTime& time);
    void Resume();
    bool inRoutine() const { return static_cast<bool>(slot_); }

private:
    void Schedule(std::coroutine_handle<> handle);
    void OnCancelled();

    Kind kind_;
    std::int64_t delayNs_;
    ClockKind clock_;
    // Shared so that a test of the condition keeps it alive even when the condition ends this wait's
    // own coroutine (it stops its routine or deactivates its object).
    std::shared_ptr<const std::function<bool()>> predicate_;
    CancellationToken token_;
    Subscription cancelRegistration_;
    std::shared_ptr<detail::RoutineSlot> slot_;
    std::coroutine_handle<> handle_;
    WaitScheduler* scheduler_ = nullptr;
    std::int64_t startFrame_ = 0;
    std::int64_t target_ = 0;
    bool cancelled_ = false;
    std::exception_ptr fault_;
};

// Resumes on the next frame.
inline WaitAwaiter NextFrame(CancellationToken token = {}) {
    return WaitAwaiter(WaitAwaiter::Kind::NextFrame, 0, ClockKind::Scaled, nullptr, std::move(token));
}

// Resumes on the first frame whose accumulated time on the clock reaches the delay; a delay of 0 or less
// resumes next frame.
inline WaitAwaiter Delay(std::int64_t milliseconds, ClockKind clock = ClockKind::Scaled,
                         CancellationToken token = {}) {
    return WaitAwaiter(WaitAwaiter::Kind::Delay, milliseconds * 1'000'000, clock, nullptr, std::move(token));
}
inline WaitAwaiter Delay(std::int64_t milliseconds, CancellationToken token) {
    return Delay(milliseconds, ClockKind::Scaled, std::move(token));
}
inline WaitAwaiter WaitForSeconds(float seconds, ClockKind clock = ClockKind::Scaled) {
    return WaitAwaiter(WaitAwaiter::Kind::Delay,
                       static_cast<std::int64_t>(static_cast<double>(seconds) * 1e9), clock, nullptr, {});
}
inline WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return WaitForSeconds(seconds, ClockKind::Realtime);
}

// Tests the condition once per frame, from the next frame on, and resumes when it holds.
inline WaitAwaiter WaitUntil(std::function<bool()> condition, CancellationToken token = {}) {
    return WaitAwaiter(WaitAwaiter::Kind::Until, 0, ClockKind::Scaled, std::move(condition),
                       std::move(token));
}
inline WaitAwaiter WaitWhile(std::function<bool()> condition, CancellationToken token = {}) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); }, std::move(token));
}

}  // namespace platform
