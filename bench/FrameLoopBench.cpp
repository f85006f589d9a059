/*
 * Measures the engine's steady cost per frame: objects and pending waits are set up once, stepped
 * once untimed, then stepped once per iteration, with the waits released after timing.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "platform/Engine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Wait.h"

namespace {

class Mover : public platform::Behaviour {
protected:
    void Update() override {
        transform().localPosition(transform().localPosition() + platform::Vector3{0.01f, 0.f});
    }
};

// Reads the caller's flag through the pointer on later frames, so the flag must outlive the wait.
platform::Task<void> WaitForever(const bool* stop) {
    co_await platform::WaitUntil([stop] { return *stop; });
}

// One frame with 1 000 active behaviours and 100 coroutines waiting on a condition.
void BM_FrameWithThousandBehaviours(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "campz-bench";
    platform::EngineConfig config;
    config.clock = std::make_unique<platform::ManualClock>();
    config.dataDir = dataDir;
    platform::Engine engine(std::move(config));
    for (int i = 0; i < 1000; ++i) {
        platform::GameObject::Create("mover").AddComponent<Mover>();
    }
    bool stop = false;
    for (int i = 0; i < 100; ++i) {
        WaitForever(&stop).Forget();
    }
    engine.Step();
    for (auto _ : state) {
        engine.Step();
    }
    // Declared after the engine, the flag is destroyed before it; this step lets the waits see
    // true while the flag still exists.
    stop = true;
    engine.Step();
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_FrameWithThousandBehaviours)->Unit(benchmark::kMicrosecond);

}  // namespace
