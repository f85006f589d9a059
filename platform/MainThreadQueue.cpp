/*
 * Collects work under a mutex and runs it in posting order on whichever thread calls RunPending.
 */
#include "platform/MainThreadQueue.h"

#include <exception>
#include <string>

#include "platform/Log.h"

namespace platform {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

std::size_t MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole batch lets work run unlocked; anything it posts waits for the next
        // call.
        batch.swap(pending_);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("[MainThread] Posted work failed: ") + e.what());
        } catch (...) {
            Log::Error("[MainThread] Posted work failed");
        }
    }
    return batch.size();
}

void MainThreadQueue::Clear() {
    // Declared before the lock, so the dropped work is destroyed only after the mutex is released.
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(mutex_);
    dropped.swap(pending_);
}

}  // namespace platform
