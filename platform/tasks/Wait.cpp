/*
 * A suspended wait lists its own address with the engine's scheduler, is polled through IsDue, and
 * resumes its coroutine when due or cancelled. While scheduler_ is set the wait counts as listed,
 * which tells the destructor and OnCancelled whether to act. Cancellation and predicate faults are
 * stored, then thrown by await_resume inside the awaiting coroutine.
 */
#include "platform/tasks/Wait.h"

#include "platform/Engine.h"
#include "platform/scene/Routine.h"

namespace platform {

WaitAwaiter::~WaitAwaiter() {
    if (scheduler_ != nullptr) {
        scheduler_->Remove(this);
    }
}

void WaitAwaiter::Schedule(std::coroutine_handle<> handle) {
    Engine& engine = Engine::Current();
    const FrameTime& time = engine.time();
    handle_ = handle;
    startFrame_ = time.frameCount;
    // A 250 ms delay begun at counter 1,000,000,000 gives target 1,250,000,000.
    target_ = time.Counter(clock_) + delayNs_;
    scheduler_ = &engine.waits();
    scheduler_->Add(this, slot_ ? WaitScheduler::List::Routines : WaitScheduler::List::Tasks);
    if (token_.CanBeCanceled()) {
        cancelRegistration_ = token_.Register([this] { OnCancelled(); });
    }
}

bool WaitAwaiter::IsDue(const FrameTime& time) {
    // A wait scheduled in frame 10 is first considered in frame 11, even with zero delay.
    if (time.frameCount <= startFrame_) {
        return false;
    }
    switch (kind_) {
        case Kind::NextFrame:
            return true;
        case Kind::Delay:
            return time.Counter(clock_) >= target_;
        case Kind::Until:
            try {
                const std::shared_ptr<const std::function<bool()>> predicate = predicate_;
                return (*predicate)();
            } catch (...) {
                fault_ = std::current_exception();
                return true;
            }
    }
    return true;
}

void WaitAwaiter::Resume() {
    // The scheduler has already taken this wait off its list.
    scheduler_ = nullptr;
    cancelRegistration_.Reset();
    // Resuming may end the co_await that holds this awaiter: nothing of it is touched afterwards.
    const std::shared_ptr<detail::RoutineSlot> slot = slot_;
    const std::coroutine_handle<> handle = handle_;
    if (slot) {
        detail::RunRoutineStep(slot, handle);
    } else {
        handle.resume();
    }
}

void WaitAwaiter::OnCancelled() {
    if (scheduler_ == nullptr) {
        return;
    }
    // Must precede Resume, which clears scheduler_ and may destroy this awaiter.
    scheduler_->Remove(this);
    cancelled_ = true;
    Resume();
}

void WaitAwaiter::await_resume() {
    // await_ready also sets this flag, so an already cancelled token throws without suspending.
    if (cancelled_) {
        throw OperationCanceledException();
    }
    if (fault_) {
        std::rethrow_exception(fault_);
    }
}

}  // namespace platform
