#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

// How a wave stands: strung out along x over the map, or in one column at the screen's edge (the same
// spacing along y), where every enemy shares its x range with every other.
enum class Formation { Spread, Column };

// An engine on a manual clock with a battle's worth of colliders: enemies, each a root object with a
// head, a body and a shield zone and an attack-area trigger as children (four colliders each), plus the
// survivor's body.
class Battlefield {
public:
    explicit Battlefield(int enemies, Formation formation = Formation::Spread)
        : dataDir_(std::filesystem::temp_directory_path() / "campz-bench-physics2d") {
        platform::EngineConfig config;
        config.clock = std::make_unique<platform::ManualClock>();
        config.dataDir = dataDir_;
        config.randomSeed = 1;
        engine_ = std::make_unique<platform::Engine>(std::move(config));
        AddEnemies(enemies, formation);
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

    std::vector<GameObject*> AddEnemies(int count, Formation formation) {
        std::vector<GameObject*> added;
        added.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            added.push_back(&AddEnemy(i, formation));
        }
        return added;
    }

private:
    static GameObject& AddEnemy(int i, Formation formation) {
        GameObject& enemy = GameObject::Create("enemy " + std::to_string(i));
        // Each enemy's attack area reaches a few neighbours, whatever the count.
        const float along = -10.f + 0.4f * static_cast<float>(i);
        const float across = -3.f + 0.12f * static_cast<float>(i % 50);
        const bool spread = formation == Formation::Spread;
        enemy.transform().position({spread ? along : across, spread ? across : along, 0.f});
        Zone(enemy, "head", 8).AddComponent<platform::CircleCollider2D>().radius = 0.25f;
        Zone(enemy, "body", 9).AddComponent<platform::BoxCollider2D>().size = {0.5f, 0.8f};
        Zone(enemy, "shield", 11).AddComponent<platform::BoxCollider2D>().size = {0.2f, 1.f};
        GameObject& area = Zone(enemy, "area", 0);
        auto& trigger = area.AddComponent<platform::BoxCollider2D>();
        trigger.size = {1.2f, 0.6f};
        trigger.isTrigger = true;
        area.AddComponent<Counter>();
        return enemy;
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

// The series run from 16 to 1 024 enemies (64 to 4 096 colliders), four times as many each step;
// BenchMain prints the growth.
void EnemySeries(benchmark::internal::Benchmark* bench) {
    bench->RangeMultiplier(4)->Range(16, 1024)->ArgName("enemies")->Unit(benchmark::kMicrosecond);
}

// A penetrating shot: every hit along a ray across the whole map, nearest first, at most 20.
void BM_RaycastAllAgainst200Colliders(benchmark::State& state) {
    Battlefield field(50);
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
    Battlefield field(50);
    field.engine().Step();
    for (auto _ : state) {
        field.physics().Step(platform::FramePhase::Physics);
    }
    state.counters["pairs"] = static_cast<double>(field.physics().triggerOverlapCount());
}
BENCHMARK(BM_TriggerStepOver200Colliders)->Unit(benchmark::kMicrosecond);

void TriggerStep(benchmark::State& state, Formation formation) {
    Battlefield field(static_cast<int>(state.range(0)), formation);
    field.engine().Step();
    for (auto _ : state) {
        field.physics().Step(platform::FramePhase::Physics);
    }
    state.counters["pairs"] = static_cast<double>(field.physics().triggerOverlapCount());
}

// The trigger step of a wave strung out along x.
void BM_TriggerStepSpread(benchmark::State& state) {
    TriggerStep(state, Formation::Spread);
}
BENCHMARK(BM_TriggerStepSpread)->Apply(EnemySeries);

// The trigger step of a wave in one column, all enemies in one x range.
void BM_TriggerStepColumn(benchmark::State& state) {
    TriggerStep(state, Formation::Column);
}
BENCHMARK(BM_TriggerStepColumn)->Apply(EnemySeries);

// A penetrating shot along the whole wave.
void BM_RaycastAllAlongTheWave(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    Battlefield field(enemies);
    const platform::LayerMask zones = platform::LayerMask::GetMask({"Head", "Body", "Shield"});
    const float length = 0.4f * static_cast<float>(enemies) + 4.f;
    std::size_t hits = 0;
    for (auto _ : state) {
        const auto found = field.physics().RaycastAll(Vector2{-12.f, -2.f}, Vector2{1.f, 0.f}, length, zones);
        hits = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_RaycastAllAlongTheWave)->Apply(EnemySeries);

// The frame in which a whole wave is destroyed: every enemy asked to go, then one frame (its trigger
// step, updates and the deferred destroys).
void BM_MassDestroyFrame(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    Battlefield field(0);
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<GameObject*> wave = field.AddEnemies(enemies, Formation::Spread);
        field.engine().Step();
        state.ResumeTiming();
        for (GameObject* enemy : wave) {
            platform::Object::Destroy(*enemy);
        }
        field.engine().Step();
    }
}
BENCHMARK(BM_MassDestroyFrame)->Apply(EnemySeries);

}  // namespace
