#include "platform/tasks/Task.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"
#include "platform/tasks/CancellationToken.h"

namespace platform::detail {

TaskStateBase::~TaskStateBase() {
    if (!exception || observed) {
        return;
    }
    try {
        std::rethrow_exception(exception);
    } catch (const OperationCanceledException&) {
        // A cancelled fire-and-forget task ended as asked.
    } catch (const std::exception& e) {
        Log::Error(std::string("[Task] Unobserved fault in a fire-and-forget task: ") + e.what());
    } catch (...) {
        Log::Error("[Task] Unobserved fault in a fire-and-forget task");
    }
}

void TaskStateBase::RemoveContinuation(std::coroutine_handle<> handle) {
    std::erase(continuations, handle);
}

std::coroutine_handle<> TaskStateBase::Finish() {
    done = true;
    // One at a time from the live list: a resumed awaiter may take others off it.
    while (continuations.size() > 1) {
        const std::coroutine_handle<> next = continuations.front();
        continuations.erase(continuations.begin());
        next.resume();
    }
    if (continuations.empty()) {
        return std::noop_coroutine();
    }
    const std::coroutine_handle<> last = continuations.front();
    continuations.clear();
    return last;
}

}  // namespace platform::detail
