#include "tools/fake_server/ConnectionWorkers.h"

#include <system_error>
#include <utility>

namespace campz::fake {

ConnectionWorkers::ConnectionWorkers(std::size_t maxWorkers) : maxWorkers_(maxWorkers > 0 ? maxWorkers : 1) {
    // One from the start, so a job always has a worker even when no other thread can be had later.
    const std::lock_guard lock(mutex_);
    StartWorker();
}

void ConnectionWorkers::StartWorker() {
    workers_.emplace_back([this] { Work(); });
    ++idle_;
}

ConnectionWorkers::~ConnectionWorkers() {
    shutdown();
}

void ConnectionWorkers::enqueue(std::function<void()> job) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        if (!stopping_ && idle_ < jobs_.size() && workers_.size() < maxWorkers_) {
            try {
                StartWorker();
            } catch (const std::system_error&) {
                // No thread to be had now: the job waits for a worker that is already there.
            }
        }
    }
    wake_.notify_one();
}

void ConnectionWorkers::shutdown() {
    std::vector<std::thread> workers;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        workers = std::move(workers_);
        workers_.clear();
    }
    wake_.notify_all();
    for (std::thread& worker : workers) {
        worker.join();
    }
}

void ConnectionWorkers::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) {
            return;  // stopping, with nothing left to serve
        }
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        --idle_;
        lock.unlock();
        job();
        job = nullptr;
        lock.lock();
        ++idle_;
    }
}

}  // namespace campz::fake
