/*
 * Runs jobs on the thread pool through BackgroundRunner and checks where the awaiting code goes
 * on, how values and exceptions travel back, and that jobs do not wait for each other. The helper
 * coroutines start at once and write to locals of the test through pointers, so the test pumps the
 * engine until they complete before it reads those locals.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "framework/BackgroundRunner.h"
#include "platform/time/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

using OrvaneLib::BackgroundRunner;
using platform::Task;

class BackgroundRunnerTest : public campz::test::EngineFixture {};

Task<int> ReadOnWorker(std::thread::id* resumedOn) {
    const int value = co_await BackgroundRunner::Run([] {
        EXPECT_TRUE(platform::ThreadPool::IsWorkerThread());
        return 7;
    });
    *resumedOn = std::this_thread::get_id();
    co_return value;
}

Task<bool> FailOnWorker(std::thread::id* resumedOn) {
    try {
        // The exception is thrown in the job but caught here, in the coroutine that awaits it.
        co_await BackgroundRunner::Run([] { throw std::runtime_error("disk gone"); });
    } catch (const std::runtime_error&) {
        *resumedOn = std::this_thread::get_id();
        co_return true;
    }
    co_return false;
}

TEST_F(BackgroundRunnerTest, RunResumesOnTheMainThreadAlsoWhenTheWorkFails) {
    std::thread::id okThread;
    std::thread::id failThread;
    Task<int> ok = ReadOnWorker(&okThread);
    Task<bool> failed = FailOnWorker(&failThread);
    RunUntilWithPool([&] { return ok.IsCompleted() && failed.IsCompleted(); });
    EXPECT_EQ(ok.Result(), 7);
    EXPECT_TRUE(failed.Result());
    EXPECT_EQ(okThread, std::this_thread::get_id());
    EXPECT_EQ(failThread, std::this_thread::get_id());
}

TEST_F(BackgroundRunnerTest, RunSyncFromAWorkerReturnsItsValueAndRethrows) {
    const int nested =
        BackgroundRunner::RunSync([] { return BackgroundRunner::RunSync([] { return 20; }) + 1; });
    EXPECT_EQ(nested, 21);
    EXPECT_THROW(BackgroundRunner::RunSync([]() -> int { throw std::runtime_error("bad read"); }),
                 std::runtime_error);
}

Task<void> Record(std::atomic<bool>* gate, std::vector<int>* order, int id) {
    Task<void> work = BackgroundRunner::Run([gate] {
        // A null gate means no waiting. The gate is atomic because the job polls it while the test
        // thread sets it.
        while (gate != nullptr && !gate->load()) {
            std::this_thread::yield();
        }
    });
    co_await work;
    // Runs after the await, back on the main thread, so the vector needs no lock.
    order->push_back(id);
}

TEST_F(BackgroundRunnerTest, TwoRunsMayFinishInEitherOrder) {
    std::atomic<bool> gate{false};
    std::vector<int> order;
    Task<void> slow = Record(&gate, &order, 1);
    Task<void> fast = Record(nullptr, &order, 2);
    // The slow job holds one worker, so the pool cannot be drained: give the other worker real time.
    RunUntilRealTime([&] { return fast.IsCompleted(); });
    EXPECT_FALSE(slow.IsCompleted());
    // Opened only after the fast task is seen to finish; until then the slow job spins and cannot
    // complete.
    gate = true;
    RunUntilWithPool([&] { return slow.IsCompleted(); });
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

}  // namespace
