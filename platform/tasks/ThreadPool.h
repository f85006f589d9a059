#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace platform {

// Worker threads for file I/O and event delivery. Jobs touch no scene objects; results come back to the
// main thread through the main-thread queue.
class ThreadPool {
public:
    explicit ThreadPool(std::size_t threadCount);
    // Runs the jobs still queued, then joins the workers.
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // Queues a job; a job's escaping exception is logged.
    void Submit(std::function<void()> job);

    // Runs the work on a worker and blocks until it is done, returning its result or rethrowing its
    // fault. Called from a worker it runs inline, so nested blocking runs cannot deadlock the pool.
    template <class F>
    std::invoke_result_t<F> RunBlocking(F&& work) {
        using R = std::invoke_result_t<F>;
        if (IsWorkerThread()) {
            return work();
        }
        std::packaged_task<R()> task(std::forward<F>(work));
        std::future<R> result = task.get_future();
        auto shared = std::make_shared<std::packaged_task<R()>>(std::move(task));
        Submit([shared] { (*shared)(); });
        return result.get();
    }

    static bool IsWorkerThread();
    std::size_t threadCount() const { return workers_.size(); }

private:
    void WorkerLoop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::jthread> workers_;
};

}  // namespace platform
