#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/TriggerReceiver2D.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

namespace {

using platform::GameObject;
using platform::Vector2;

class Counter : public platform::Behaviour, public platform::TriggerReceiver2D {
public:
    int calls = 0;
    void OnTriggerEnter2D(platform::Collider2D&) override { ++calls; }
    void OnTriggerStay2D(platform::Collider2D&) override { ++calls; }
};

// An engine on a manual clock with a battle's worth of colliders: 50 enemies, each a root object with a
// head, a body and a shield zone and an attack-area trigger as children (200 colliders), spread over the
// map, plus the survivor's body.
class Battlefield {
public:
    Battlefield() : dataDir_(std::filesystem::temp_directory_path() / "campz-bench-physics2d") {
        platform::EngineConfig config;
        config.clock = std::make_unique<platform::ManualClock>();
        config.dataDir = dataDir_;
        config.randomSeed = 1;
        engine_ = std::make_unique<platform::Engine>(std::move(config));
        for (int i = 0; i < 50; ++i) {
            AddEnemy(i);
        }
        GameObject& survivor = GameObject::Create("survivor");
        survivor.tag("Player");
        survivor.AddComponent<platform::BoxCollider2D>().size = {0.6f, 1.2f};
        survivor.AddComponent<Counter>();
    }
    ~Battlefield() {
        engine_.reset();
        std::filesystem::remove_all(dataDir_);
    }

    platform::Engine& engine() { return *engine_; }
    platform::Physics2D& physics() { return engine_->System<platform::Physics2D>(); }

private:
    static void AddEnemy(int i) {
        GameObject& enemy = GameObject::Create("enemy " + std::to_string(i));
        enemy.transform().position(
            {-10.f + 0.4f * static_cast<float>(i), -3.f + 0.12f * static_cast<float>(i % 50), 0.f});
        Zone(enemy, "head", 8).AddComponent<platform::CircleCollider2D>().radius = 0.25f;
        Zone(enemy, "body", 9).AddComponent<platform::BoxCollider2D>().size = {0.5f, 0.8f};
        Zone(enemy, "shield", 11).AddComponent<platform::BoxCollider2D>().size = {0.2f, 1.f};
        GameObject& area = Zone(enemy, "area", 0);
        auto& trigger = area.AddComponent<platform::BoxCollider2D>();
        trigger.size = {1.2f, 0.6f};
        trigger.isTrigger = true;
        area.AddComponent<Counter>();
    }
    static GameObject& Zone(GameObject& enemy, const char* name, int layer) {
        GameObject& zone = GameObject::Create(name, &enemy);
        zone.layer(layer);
        zone.transform().localPosition({0.f, std::string(name) == "head" ? 0.6f : 0.f, 0.f});
        return zone;
    }

    std::filesystem::path dataDir_;
    std::unique_ptr<platform::Engine> engine_;
};

// A penetrating shot: every hit along a ray across the whole map, nearest first, at most 20.
void BM_RaycastAllAgainst200Colliders(benchmark::State& state) {
    Battlefield field;
    const platform::LayerMask zones = platform::LayerMask::GetMask({"Head", "Body", "Shield"});
    std::size_t hits = 0;
    for (auto _ : state) {
        const auto found = field.physics().RaycastAll(Vector2{-12.f, -2.f}, Vector2{1.f, 0.08f}, 30.f, zones);
        hits = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_RaycastAllAgainst200Colliders)->Unit(benchmark::kMicrosecond);

// The trigger checks of one physics step: 200 colliders (plus the survivor), with the pairs they form.
void BM_TriggerStepOver200Colliders(benchmark::State& state) {
    Battlefield field;
    field.engine().Step();
    for (auto _ : state) {
        field.physics().Step(platform::FramePhase::Physics);
    }
    state.counters["pairs"] = static_cast<double>(field.physics().triggerOverlapCount());
}
BENCHMARK(BM_TriggerStepOver200Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace
