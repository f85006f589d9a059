#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <latch>
#include <memory>
#include <thread>

#include "platform/Engine.h"
#include "platform/time/Clock.h"
#include "tests/support/TempDir.h"

namespace campz::test {

// A manual clock (1/60 s per frame), the data folder given, two workers and a fixed random seed: the
// fixture's engine, also for the tests that run one of their own to watch it shut down.
inline platform::EngineConfig ManualEngineConfig(const std::filesystem::path& dataDir,
                                                 const std::filesystem::path& resourcesDir = {}) {
    platform::EngineConfig config;
    config.clock = std::make_unique<platform::ManualClock>();
    config.workerThreads = 2;
    config.dataDir = dataDir;
    config.resourcesDir = resourcesDir;
    config.randomSeed = 12345;
    return config;
}

// Blocks until every job handed to the engine's worker pool before the call has finished: one parking job
// per worker, and a worker takes its parking job only after the jobs queued before it.
inline void DrainPool(platform::Engine& engine) {
    platform::ThreadPool& pool = engine.pool();
    auto parked = std::make_shared<std::latch>(static_cast<std::ptrdiff_t>(pool.threadCount()) + 1);
    for (std::size_t i = 0; i < pool.threadCount(); ++i) {
        pool.Submit([parked] { parked->arrive_and_wait(); });
    }
    parked->arrive_and_wait();
}

// What a test may change about its engine.
struct EngineFixtureOptions {
    // Read resources from a fresh empty folder of the test's own (resourcesDir()) instead of the source
    // tree's resources/, so a test sees exactly the assets it writes there.
    bool privateResources = false;
};

// A running engine on a manual clock, with a fresh data folder and a fixed random seed, for one test.
// The engine shuts down in TearDown, before the test's own members go, so objects' last hooks may still
// write into them.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() : EngineFixture(EngineFixtureOptions{}) {}
    explicit EngineFixture(const EngineFixtureOptions& options)
        : engine_(std::make_unique<platform::Engine>(
              ManualEngineConfig(dataDir_.path(), options.privateResources ? resourcesDir_.path() : ""))) {}
    void TearDown() override { engine_.reset(); }

    platform::Engine& engine() { return *engine_; }
    platform::ManualClock& clock() { return static_cast<platform::ManualClock&>(engine_->clock()); }
    const std::filesystem::path& dataDir() const { return dataDir_.path(); }
    const std::filesystem::path& resourcesDir() const { return resourcesDir_.path(); }

    // Runs frames until the condition holds; fails the test when it does not within the limit.
    void RunUntil(const std::function<bool()>& condition, int maxFrames = 10'000) {
        ASSERT_TRUE(engine_->RunUntil(condition, maxFrames));
    }

    void DrainPool() { campz::test::DrainPool(*engine_); }

    // RunUntil for work on the workers (file writes): before each frame the pool's jobs finish, so a job
    // handed over in one frame has its result on the main thread in the next, however long it took.
    void RunUntilWithPool(const std::function<bool()>& condition, int maxFrames = 10'000) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (condition()) {
                return;
            }
            DrainPool();
            engine_->Step();
        }
        ASSERT_TRUE(condition());
    }

    // Runs frames until the condition holds, giving real time between frames: for what no manual clock
    // paces, such as a socket or a worker held on purpose. Game time still moves one fixed step a frame.
    // Fails the test after the real-time limit.
    void RunUntilRealTime(const std::function<bool()>& condition,
                          std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the condition did not hold in time";
            engine_->Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

private:
    TempDir dataDir_;
    TempDir resourcesDir_;
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace campz::test
