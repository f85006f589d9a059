/*
 * Gives unit tests a running battle with scripted randomness and a pool that already holds the
 * enemy kinds and hit sounds they need. The constructor lets the battle's set-up finish before it
 * touches the pool or moves the survivor. Tests then take units from the pool through the spawn
 * helpers and inspect the live copies through the lookups, which all read the same pool as the
 * battle.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "battle/effects/CtrSound.h"
#include "battle/effects/CtrTextDamageAni.h"
#include "battle/enemy/CheckDmgZone.h"
#include "battle/enemy/CtrEnermy.h"
#include "battle/enemy/MgrEnermy.h"
#include "battle/player/CtrPlayer.h"
#include "battle/pool/PoolingSystem.h"
#include "game_state/world/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/random/ScriptedRandom.h"
#include "platform/scene/GameObject.h"
#include "tests/support/BattleDriver.h"

namespace campz::test {

inline constexpr int kSecond = 60;
inline constexpr const char* kHitSound = "s03_06_01 hit";
inline constexpr const char* kHeadSound = "s03_06_02 velkrast";

// A search battle whose set-up has run, the survivor at the origin, with the enemy kinds the tests use
// and the two hit sounds in the pool. The engine's random source is scripted.
struct UnitTest : ::testing::Test {
    explicit UnitTest(BattleContext context = {}) {
        auto source = std::make_unique<platform::ScriptedRandom>(1u);
        // The raw pointer is taken before the move, since the local owner is empty afterwards. It
        // lets tests queue values in the source that the driver now holds.
        random = source.get();
        driver = std::make_unique<BattleDriver>(std::move(context), std::move(source));
        driver->Load();
        driver->Run(3 * kSecond);
        pool = PoolingSystem::Instance();
        for (const char* sound : {kHitSound, kHeadSound}) {
            driver->engine().templates().Register(sound, [](platform::GameObject& root) {
                root.AddComponent<platform::AudioSource>().clip(platform::AudioClip{"sound", 10.f});
                root.AddComponent<CtrSound>();
            });
            Register(sound);
        }
        for (const char* kind : {"Enermy 00_00 Man", "Enermy 05_00 Soldier", "Enermy 00_99 Fly",
                                 "Enermy 02_00 Gorilla", "Enermy 04_00 Worker"}) {
            Register(std::string("Enermy/") + kind);
        }
        driver->player()->transform().position({0.f, 0.f, 0.f});
    }
    void Register(const std::string& path) {
        const platform::TemplateRef ref{path};
        // The set-up may have registered some of these templates already. A second item of the
        // same name would split its copies over two entries, so a known name is left alone.
        for (const PoolingSystem::PoolingItems& item : pool->poolingItems) {
            if (item.template_.name() == ref.name()) {
                return;
            }
        }
        pool->AddPoolingItem({ref, 1});
    }
    CtrEnermy& Spawn(int id, int level, const char* kind = "Enermy 00_00 Man",
                     platform::Vector3 at = {3.f, 0.f, 0.f}, float minHealth = 0.f) {
        platform::GameObject* object = pool->InstantiateAPS(kind, at);
        EXPECT_NE(object, nullptr) << kind;
        CtrEnermy& unit = *object->GetComponent<CtrEnermy>();
        // The floor must be in place before InitData, which works out the unit's health from it.
        unit.minHealth = minHealth;
        unit.InitData(id, level);
        return unit;
    }
    // Live copies of a pooled template.
    int Active(std::string_view name) const {
        int count = 0;
        // The two pool lists run in parallel: the copies of the item at index i are in pooledItems
        // at the same index.
        for (std::size_t i = 0; i < pool->poolingItems.size(); ++i) {
            if (pool->poolingItems[i].template_.name() == name) {
                for (const platform::Ref<platform::GameObject>& copy : pool->pooledItems[i]) {
                    count += copy.alive() && copy->activeSelf() ? 1 : 0;
                }
            }
        }
        return count;
    }
    // The text of the live copy of a head-hit template.
    std::string HeadText(std::string_view name) const {
        for (std::size_t i = 0; i < pool->poolingItems.size(); ++i) {
            if (pool->poolingItems[i].template_.name() == name) {
                for (const platform::Ref<platform::GameObject>& copy : pool->pooledItems[i]) {
                    if (copy.alive() && copy->activeSelf()) {
                        return copy->GetComponent<CtrTextDamageAni>()->textDmg->text();
                    }
                }
            }
        }
        return "<none>";
    }
    // A unit of exactly that full health.
    CtrEnermy& SpawnWithHealth(int id, const char* kind, float total) {
        // The first spawn fills in the unit's data. With the original health then set to 0, the
        // floor alone decides the second InitData, so a total of 50 gives a full health of 50.
        CtrEnermy& unit = Spawn(id, 1, kind);
        unit.data.originHealth = 0.f;
        unit.minHealth = total;
        unit.InitData(id, 1);
        return unit;
    }
    static CheckDmgZone& Zone(CtrEnermy& unit, DmgZoneType type) {
        for (const platform::Ref<CheckDmgZone>& zone : unit.ctrHitZone->listHitZone) {
            if (zone->type == type) {
                return *zone;
            }
        }
        // The failure is recorded without ending the test, and the first zone is returned because
        // a reference must refer to something. This relies on the unit having at least one zone.
        ADD_FAILURE() << "no zone";
        return *unit.ctrHitZone->listHitZone.front();
    }
    World& world() { return driver->world(); }
    // No more placing, the placed units gone, and a survivor who can take many hits.
    void QuietBattle() { driver->QuietBattle(); }

    // Borrowed, like the pool pointer below; neither is to be deleted by a test.
    platform::ScriptedRandom* random = nullptr;
    std::unique_ptr<BattleDriver> driver;
    PoolingSystem* pool = nullptr;
};

}  // namespace campz::test
