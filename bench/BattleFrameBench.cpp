#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string_view>

#include "battle/enemy/CtrEnermy.h"
#include "battle/enemy/MgrEnermy.h"
#include "battle/game/CtrGame.h"
#include "battle/player/CtrPlayer.h"
#include "battle/pool/PoolingSystem.h"
#include "battle/scenes/BattleScenes.h"
#include "game_state/data/MgrData.h"
#include "game_state/loading/GameManager.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/time/MgrTime.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Clock.h"

namespace {

// A map whose quota is above the cap, fought on a late day; the survivor holds fire with special bullets
// (penetrating casts) under the bullet buff, behind armour that outlasts the run.
constexpr int32_t kMap = 306;
constexpr int32_t kDay = 60;
constexpr int32_t kArmourLevel = 1'000'000;
constexpr float kUnitHealth = 1e12f;
constexpr int kFramesToFill = 120 * 60;

void SetUpSearchBattle() {
    World& w = *World::Instance();
    w.SuppressCurrencyLog = true;
    w.battleType = BattleMode_Type::SearchMode;
    w.mapID = kMap;
    w.CountDay(kDay);
    auto survivor = std::make_shared<PlayerInfo>();
    survivor->playerID = 0;
    survivor->uniqueID = 1;
    survivor->playerWeaponType = 2;
    survivor->playerItemSlot01 = 0;
    w.currentPlayerInfo = survivor;
    w.CountArmor(1);
    w.LevelArmor(kArmourLevel);
    MgrData::Instance()->mapInfo = std::make_shared<MapItemInfo>();
    MgrTutorial::Instance()->indexTutorial = 36;
    MgrTutorial::Instance()->stateReborn = 1;
    MgrTime::Instance()->bBulletBuff = true;
    GameManager::Instance();
    SoundManager::Instance();
}

// Every living unit made too tough to fall, so that the cap stays reached while the shots land.
void Harden(MgrEnermy& enemies) {
    for (const platform::Ref<CtrEnermy>& unit : enemies.listEnermy) {
        if (CtrEnermy* live = unit.get(); live != nullptr && !live->bDie) {
            live->totalHealth = live->health = kUnitHealth;
        }
    }
}

// The pool's copies of a template in play at the end of the run, to show that the shots land.
double ActiveCopies(std::string_view name) {
    const PoolingSystem* pool = PoolingSystem::Instance();
    double count = 0.;
    for (std::size_t i = 0; pool != nullptr && i < pool->poolingItems.size(); ++i) {
        if (pool->poolingItems[i].template_.name() != name) {
            continue;
        }
        for (const platform::Ref<platform::GameObject>& copy : pool->pooledItems[i]) {
            count += copy.alive() && copy->activeSelf() ? 1. : 0.;
        }
    }
    return count;
}

// One frame of a search battle at the cap of 25 living enemies, chasing and attacking the survivor, who
// holds fire: casts, damage numbers, tracers, effects, sounds and tweens all run. The report's main prints
// the frame time as a share of the 60 Hz frame budget (goal: at most 1 %).
void BM_SearchBattleFrameAtTheCap(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "campz-bench-battle";
    {
        platform::EngineConfig config;
        config.clock = std::make_unique<platform::ManualClock>();
        config.dataDir = dataDir;
        config.randomSeed = 49;
        platform::Engine engine(std::move(config));
        BattleScenes::Register(engine);
        for (const char* next : {"Result Search", "Lobby Main"}) {
            engine.sceneRegistry().Register(next, [](platform::Scene&) {});
        }
        engine.templates().RegisterMissing(CtrGame::kTimeOutPanel, [](platform::GameObject&) {});
        SetUpSearchBattle();
        platform::SceneManager::LoadScene(BattleScenes::kSearchScene);
        auto holdFire = [] {
            if (CtrPlayer* survivor = CtrPlayer::Instance()) {
                survivor->bSpecialBulletMode = true;
                survivor->OnPressFire();
            }
        };
        for (int frame = 0; frame < kFramesToFill; ++frame) {
            holdFire();
            engine.Step();
            if (MgrEnermy* enemies = MgrEnermy::Instance()) {
                Harden(*enemies);
                if (enemies->GetCurrentEnermyCount() >= enemies->maxCountEnermyOnMap) {
                    break;
                }
            }
        }
        MgrEnermy* enemies = MgrEnermy::Instance();
        if (enemies == nullptr || enemies->GetCurrentEnermyCount() < enemies->maxCountEnermyOnMap) {
            state.SkipWithError("the battle did not reach the cap of living enemies");
        } else {
            for (auto _ : state) {
                holdFire();
                engine.Step();
                Harden(*enemies);
            }
            state.counters["living"] = static_cast<double>(enemies->GetCurrentEnermyCount());
            state.counters["numbers"] = ActiveCopies("text_dmg") + ActiveCopies("text_velkrast");
        }
    }
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_SearchBattleFrameAtTheCap)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
