#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/Clock.h"
#include "platform/Engine.h"

namespace campz::test {

// A running engine on a manual clock (1/60 s per frame) for one test. The engine shuts down in TearDown,
// before the test's own members go, so objects' last hooks may still write into them.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() : engine_(std::make_unique<platform::Engine>(MakeConfig())) {}
    void TearDown() override { engine_.reset(); }

    platform::Engine& engine() { return *engine_; }
    platform::ManualClock& clock() { return static_cast<platform::ManualClock&>(engine_->clock()); }

    // Runs frames until the condition holds; fails the test when it does not within the limit.
    void RunUntil(const std::function<bool()>& condition, int maxFrames = 10'000) {
        ASSERT_TRUE(engine_->RunUntil(condition, maxFrames));
    }

private:
    static platform::EngineConfig MakeConfig() {
        platform::EngineConfig config;
        config.clock = std::make_unique<platform::ManualClock>();
        config.workerThreads = 2;
        return config;
    }

    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace campz::test
