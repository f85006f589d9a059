#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace campz::fake {

// The loopback server's connection workers: a new worker starts whenever every worker is busy, up to a
// limit, so a connection is served at once however many others are open. An idle or slow client holds
// its worker only until the server's time-outs close its connection, and can never keep every worker
// from a well-behaved one (a fixed pool of a few workers would make it wait for all of them in turn).
// Workers that are done wait for the next connection; all of them end at shutdown, after the
// connections they serve.
class ConnectionWorkers final : public httplib::TaskQueue {
public:
    explicit ConnectionWorkers(std::size_t maxWorkers);
    ~ConnectionWorkers() override;
    ConnectionWorkers(const ConnectionWorkers&) = delete;
    ConnectionWorkers& operator=(const ConnectionWorkers&) = delete;

    void enqueue(std::function<void()> job) override;
    void shutdown() override;

private:
    // Under the lock; the new worker counts as idle until it takes a job.
    void StartWorker();
    void Work();

    const std::size_t maxWorkers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> workers_;
    // Workers not running a job, those still starting included.
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

}  // namespace campz::fake
