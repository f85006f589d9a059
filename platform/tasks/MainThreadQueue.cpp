/*
 * Posting appends under a mutex, and draining swaps the whole list out, then runs it unlocked, so
 * running work may post more.
 */
#include "platform/tasks/MainThreadQueue.h"

#include <exception>
#include <string>

#include "platform/GuardedCall.h"

namespace platform {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

std::size_t MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(pending_);
    }
    for (auto& work : batch) {
        GuardedCall([] { return "[MainThread] Posted work"; }, work);
    }
    return batch.size();
}

void MainThreadQueue::Clear() {
    // Declared before the lock, so the dropped work is destroyed after the mutex is released.
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(mutex_);
    dropped.swap(pending_);
}

}  // namespace platform
