/*
 * Checks a pool that runs jobs on worker threads and a queue that runs posted jobs inside
 * RunPending, mainly where a job could wait for itself, get lost or repeat without end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "platform/tasks/MainThreadQueue.h"
#include "platform/tasks/ThreadPool.h"

namespace {

TEST(ThreadPool, BlockingRunFromAWorkerRunsInlineOnAOneThreadPool) {
    platform::ThreadPool pool(1);
    const int value = pool.RunBlocking([&pool] {
        EXPECT_TRUE(platform::ThreadPool::IsWorkerThread());
        // The only worker is busy with the outer job, so queuing the inner one and waiting for it
        // would deadlock. Run inline it returns 41, and the outer job makes it 42.
        return pool.RunBlocking([] { return 41; }) + 1;
    });
    EXPECT_EQ(value, 42);
    EXPECT_FALSE(platform::ThreadPool::IsWorkerThread());
}

TEST(ThreadPool, BlockingRunRethrowsTheWorkersFault) {
    platform::ThreadPool pool(2);
    EXPECT_THROW(pool.RunBlocking([]() -> int { throw std::runtime_error("disk full"); }),
                 std::runtime_error);
}

TEST(ThreadPool, QueuedJobsFinishBeforeThePoolGoes) {
    std::atomic<int> done{0};
    {
        // The pool's destructor at the end of this scope must wait for all 50 jobs; the counter is
        // declared outside and outlives them.
        platform::ThreadPool pool(2);
        for (int i = 0; i < 50; ++i) {
            pool.Submit([&done] { ++done; });
        }
    }
    EXPECT_EQ(done.load(), 50);
}

TEST(MainThreadQueue, RunsWhatWasPostedBeforeAndKeepsLaterPostsForNextTime) {
    platform::MainThreadQueue queue;
    int runs = 0;
    queue.Post([&] {
        ++runs;
        queue.Post([&] { ++runs; });
    });
    // Takes just the job that was there at the start, so a job that posts again cannot keep this
    // call running.
    EXPECT_EQ(queue.RunPending(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue.RunPending(), 1u);
    EXPECT_EQ(runs, 2);
}

}  // namespace
