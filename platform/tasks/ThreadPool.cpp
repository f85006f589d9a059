/*
 * Workers sleep on one condition variable and take jobs in order from a deque guarded by one
 * mutex, running each job with the lock released.
 */
#include "platform/tasks/ThreadPool.h"

#include <exception>
#include <string>

#include "platform/GuardedCall.h"

namespace platform {

namespace {
thread_local bool tIsWorker = false;
}

ThreadPool::ThreadPool(std::size_t threadCount) {
    // With no worker, queued jobs would never run and RunBlocking would wait forever.
    if (threadCount == 0) {
        threadCount = 1;
    }
    workers_.reserve(threadCount);
    for (std::size_t i = 0; i < threadCount; ++i) {
        workers_.emplace_back([this] { WorkerLoop(); });
    }
}

ThreadPool::~ThreadPool() {
    {
        // Setting the flag under the lock keeps a worker about to sleep from missing the wake-up.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    workers_.clear();  // joins
}

void ThreadPool::Submit(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

bool ThreadPool::IsWorkerThread() {
    return tIsWorker;
}

void ThreadPool::WorkerLoop() {
    tIsWorker = true;
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Waking to an empty queue means stopping_ is set; jobs still queued are run first.
            if (jobs_.empty()) {
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        GuardedCall([] { return "[ThreadPool] A job"; }, job);
    }
}

}  // namespace platform
