/*
 * Throws bombs in a running battle and follows them from the paid throw through the arc to the
 * blast and back into the pool. Bombing fills World before the load and waits for the bomb button,
 * after which throws are booked with the driver for a given frame. The pool keeps its copies after
 * the flight, so the tests can still read where a bomb landed and whether it is flying.
 */
#include "battle/player/BombObject.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/enemy/CtrEnermy.h"
#include "battle/game/CtrGame.h"
#include "battle/player/CtrPlayer.h"
#include "battle/player/CtrPlayerAttack.h"
#include "battle/pool/PoolingSystem.h"
#include "game_state/world/World.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/scene/TemplateRef.h"
#include "tests/support/BattleDriver.h"

namespace campz::test {
namespace {

constexpr int kSecond = 60;

// A battle whose survivor brought a bomb, with `stock` bombs left in World once it was paid.
struct Bombing {
    explicit Bombing(int32_t stock, int32_t levelBomb = 0) : driver({}, 7) {
        World& world = driver.world();
        // One more than the wanted stock, because the battle takes the brought bomb from it: a
        // stock of 1 is set as 2 and stands at 1 when the first throw is due.
        world.CountBomb(stock + 1);
        world.LevelBomb(levelBomb);
        world.currentPlayerInfo->playerItemSlot01 = 1;
        driver.Load();
        EXPECT_TRUE(driver.RunUntil(
            [this] { return BombButton() != nullptr && BombButton()->activeInHierarchy(); }, 10 * kSecond));
    }
    platform::GameObject* BombButton() {
        CtrGame* game = driver.game();
        return game != nullptr ? game->objNormalUI[CtrGame::kBombButton].get() : nullptr;
    }
    CtrPlayer& player() { return *driver.player(); }
    std::int64_t next() const { return driver.frame() + 1; }
    // The pooled bombs taken so far (active or given back after their flight).
    int Thrown() const {
        const PoolingSystem& pool = *PoolingSystem::Instance();
        int thrown = 0;
        // The two pool vectors run in parallel: the copies of poolingItems[i] are in
        // pooledItems[i].
        for (std::size_t i = 0; i < pool.poolingItems.size(); ++i) {
            if (pool.poolingItems[i].template_.name() != CtrPlayerAttack::kBombTemplate) {
                continue;
            }
            for (const platform::Ref<platform::GameObject>& copy : pool.pooledItems[i]) {
                const BombObject* bomb = copy->GetComponent<BombObject>();
                // startTime stays set after a bomb returns to the pool, so finished flights count
                // too. The number is of copies, not throws: a copy taken twice counts once.
                thrown += bomb->startTime > 0.0 ? 1 : 0;
            }
        }
        return thrown;
    }
    BombObject* FirstBomb() {
        PoolingSystem& pool = *PoolingSystem::Instance();
        for (std::size_t i = 0; i < pool.poolingItems.size(); ++i) {
            if (pool.poolingItems[i].template_.name() == CtrPlayerAttack::kBombTemplate) {
                return pool.pooledItems[i].front()->GetComponent<BombObject>();
            }
        }
        return nullptr;
    }
    CtrEnermy& Spawn(platform::Vector3 at) {
        PoolingSystem& pool = *PoolingSystem::Instance();
        // The template is registered with the pool first; the copy is then asked for by its name
        // without the folder.
        pool.AddPoolingItem({platform::TemplateRef{"Enermy/Enermy 00_00 Man"}, 1});
        CtrEnermy& unit = *pool.InstantiateAPS("Enermy 00_00 Man", at)->GetComponent<CtrEnermy>();
        unit.InitData(1001, 1);
        return unit;
    }

    BattleDriver driver;
};

TEST(BombThrow, TheFirstThrowIsPaidAtTheStartFurtherOnesSpendTheStockAndTheLastHidesTheButton) {
    Bombing bombing(1);
    World& world = bombing.driver.world();
    EXPECT_EQ(world.CountBomb(), 1);
    bombing.driver.ThrowBomb(bombing.next());
    bombing.driver.ThrowBomb(bombing.next() + kSecond);
    // These 61 frames include the second press, one second after the first and inside the 2 s
    // wait. Another 60 take the battle past the wait, so the press after that is accepted.
    bombing.driver.Run(kSecond + 1);
    EXPECT_EQ(bombing.Thrown(), 1) << "a press within 2 s of a throw does nothing";
    EXPECT_EQ(world.CountBomb(), 1) << "the first throw was the unit brought";
    EXPECT_TRUE(bombing.BombButton()->activeSelf());

    bombing.driver.Run(kSecond);
    bombing.driver.ThrowBomb(bombing.next());
    bombing.driver.Run(1);
    EXPECT_EQ(world.CountBomb(), 0);
    EXPECT_FALSE(bombing.player().bBattleItem_Bomb);
    EXPECT_FALSE(bombing.BombButton()->activeSelf()) << "no throw left";

    // Other reasons to refuse a throw are removed, with the flag back on, three bombs in stock and
    // 2 s passed, so the lock alone is tested.
    bombing.player().bLock = true;
    bombing.player().bBattleItem_Bomb = true;
    world.CountBomb(3);
    bombing.driver.Run(2 * kSecond);
    bombing.player().ctrPlayerAttack->ClickBomb();
    EXPECT_EQ(world.CountBomb(), 3) << "a locked survivor throws nothing";
}

TEST(BombThrow, ABombLandsFiveUnitsToTheFacingSideAndExplodesThere) {
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right);
        Bombing bombing(0);
        bombing.player().bRight = right;
        const platform::Vector3 muzzle = bombing.player().ctrPlayerAttack->posFire->transform().position();
        bombing.driver.ThrowBomb(bombing.next());
        bombing.driver.Run(kSecond / 4);
        BombObject& bomb = *bombing.FirstBomb();
        EXPECT_TRUE(bomb.bFire);
        EXPECT_GT(bomb.transform().position().y, muzzle.y) << "the arc rises first";
        // A quarter second into a turn of -360 degrees per 0.3 s gives -300 degrees; the tolerance
        // of 10 is half of the 20 degrees turned in one frame.
        EXPECT_NEAR(bomb.transformImage->transform().localEulerZ(), -360.f * 0.25f / 0.3f, 10.f);
        bombing.driver.Run(kSecond / 4 + 2);
        EXPECT_FALSE(bomb.bFire);
        EXPECT_FALSE(bomb.gameObject().activeSelf()) << "back in the pool";
        const platform::Vector3 landed = bomb.transform().position();
        EXPECT_NEAR(landed.x - muzzle.x, right ? 5.f : -5.f, 1e-3f);
        EXPECT_NEAR(landed.y - muzzle.y, -0.65f, 1e-3f);
        EXPECT_EQ(bombing.driver.Lines("sound play_common_sfx_bomb").size(), 1u);
    }
}

TEST(BombThrow, TheBlastHurtsBodyZonesOnceByTheBombLevel) {
    for (const int32_t level : {0, 2}) {
        SCOPED_TRACE(level);
        Bombing bombing(0, level);
        CtrPlayerAttack& weapon = *bombing.player().ctrPlayerAttack;
        weapon.fDamage = 0.01f;
        const platform::Vector3 muzzle = weapon.posFire->transform().position();
        // The unit stands where a throw to the right lands, 5 units across and 0.65 below the
        // muzzle.
        CtrEnermy& unit = bombing.Spawn({muzzle.x + 5.f, muzzle.y - 0.65f, 0.f});
        unit.bLoading = false;
        const float health = unit.health;
        bombing.driver.ThrowBomb(bombing.next());
        bombing.driver.Run(kSecond);
        EXPECT_FALSE(bombing.FirstBomb()->bFire);
        // Level 0 gives (0 + 1) * 5 + 5 = 10 times the damage of 0.01, so 0.1; level 2 gives 20
        // times, so 0.2. A second hit would double the loss and fail here.
        EXPECT_NEAR(health - unit.health, 0.01f * static_cast<float>((level + 1) * 5 + 5), 1e-4f)
            << "the body zone took it once";
    }
}

TEST(BombThrow, TouchingAnEnemyZoneExplodesAtOnceAndOtherLayersAreIgnored) {
    Bombing bombing(0);
    bombing.driver.ThrowBomb(bombing.next());
    bombing.driver.Run(5);
    BombObject& bomb = *bombing.FirstBomb();
    platform::GameObject& other = platform::GameObject::Create("Other");
    platform::CircleCollider2D& collider = other.AddComponent<platform::CircleCollider2D>();
    // The handler is called directly, so the layer is the one thing that changes between the two
    // calls.
    bomb.OnTriggerEnter2D(collider);
    EXPECT_TRUE(bomb.bFire) << "layer 0 is no enemy zone";
    other.layer(8);
    bomb.OnTriggerEnter2D(collider);
    EXPECT_FALSE(bomb.bFire);
    EXPECT_FALSE(bomb.gameObject().activeSelf());
    EXPECT_EQ(bombing.driver.Lines("sound play_common_sfx_bomb").size(), 0u) << "logged after the frame";
    bombing.driver.Run(1);
    EXPECT_EQ(bombing.driver.Lines("sound play_common_sfx_bomb").size(), 1u);
}

}  // namespace
}  // namespace campz::test
