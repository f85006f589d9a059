/*
 * Passes control between timed routines and their caller: a nested routine starts at once and
 * hands back to its outer one when it ends, while the end of the top one marks their shared slot
 * finished.
 */
#include "platform/scene/Routine.h"

#include <string>

#include "platform/Log.h"
#include "platform/scene/Behaviour.h"

namespace platform {

namespace detail {

std::coroutine_handle<> RoutineFinalAwaiter::await_suspend(
    std::coroutine_handle<RoutinePromise> frame) noexcept {
    RoutinePromise& promise = frame.promise();
    // A nested routine resumes its outer one directly. Its exception stays in the promise, from
    // where await_resume rethrows it into the outer routine.
    if (promise.continuation) {
        return promise.continuation;
    }
    // A top routine stays suspended here until its owner disposes of it once the current step is over.
    if (promise.exception) {
        try {
            std::rethrow_exception(promise.exception);
        } catch (const OperationCanceledException&) {
            // A wait whose token was cancelled ended the routine as asked.
        } catch (const std::exception& e) {
            Log::Error(std::string("[Routine] A timed routine failed: ") + e.what());
        } catch (...) {
            Log::Error("[Routine] A timed routine failed");
        }
    }
    if (promise.slot) {
        promise.slot->finished = true;
    }
    return std::noop_coroutine();
}

void RunRoutineStep(const std::shared_ptr<RoutineSlot>& slot, std::coroutine_handle<> handle) {
    // The copy keeps the slot alive even if the step drops the caller's pointer. Disposal waits
    // until the running count is back to 0, so a stop requested during the step is acted on here
    // only after the coroutine has suspended.
    const std::shared_ptr<RoutineSlot> keep = slot;
    ++keep->running;
    handle.resume();
    --keep->running;
    if (keep->running == 0 && (keep->finished || keep->stopRequested) && keep->owner != nullptr) {
        keep->owner->DisposeRoutine(keep->id);
    }
}

std::coroutine_handle<> RoutineNestedAwaiter::await_suspend(
    std::coroutine_handle<RoutinePromise> parent) noexcept {
    RoutinePromise& child = routine_.handle().promise();
    child.continuation = parent;
    child.slot = parent.promise().slot;
    return routine_.handle();
}

void RoutineNestedAwaiter::await_resume() {
    if (routine_.handle() && routine_.handle().promise().exception) {
        std::rethrow_exception(routine_.handle().promise().exception);
    }
}

}  // namespace detail

}  // namespace platform
