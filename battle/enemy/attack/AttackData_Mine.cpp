/*
 * Drops a random number of flies around the owner, one after another. StartDropMine launches
 * ProcessDrop as a coroutine, which takes each fly from the pool, waits, then sets it up with the
 * id from FlyIdOf and the current day count.
 */
#include "battle/enemy/attack/AttackData_Mine.h"

#include "battle/enemy/CtrEnermy.h"
#include "battle/pool/PoolingSystem.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Wait.h"

namespace {

constexpr float kDropInterval = 0.1f;
constexpr int32_t kFirstBear = 4011;
constexpr int32_t kBearsWithFlies = 3;

}  // namespace

// Bears 4011 to 4013 map to flies 1991 to 1993; 4014, or the 0 passed for a missing owner, falls
// back to 1991.
int32_t AttackData_Mine::FlyIdOf(int32_t ownerId) {
    const int32_t number = ownerId - kFirstBear;
    return number >= 0 && number < kBearsWithFlies ? kFirstFly + number : kFirstFly;
}

// rateSpawn is not consulted here, so a caller that wants that chance applied has to roll it
// first.
void AttackData_Mine::StartDropMine() {
    StartCoroutine(ProcessDrop());
}

platform::Routine AttackData_Mine::ProcessDrop() {
    platform::RandomSource& random = platform::Engine::Current().random();
    const CtrEnermy* owner = gameObject().GetComponent<CtrEnermy>();
    // The copy's own id may be left from another kind: the fly is named by its owner.
    const int32_t flyId = FlyIdOf(owner != nullptr ? owner->id : 0);
    const int32_t count = random.RangeInt(minCount, maxCount);
    for (int32_t i = 0; i < count; ++i) {
        // Read anew for each fly, so the drops follow an owner that moves.
        const platform::Vector3 from = transform().position();
        const float x = from.x + random.RangeFloat(-fRange, fRange);
        const float y = from.y + random.RangeFloat(-fRange, fRange);
        PoolingSystem* pool = PoolingSystem::Instance();
        platform::GameObject* dropped =
            pool != nullptr ? pool->InstantiateAPS(strMineName, {x, y, y}, 0.f) : nullptr;
        const platform::Ref<CtrEnermy> fly =
            dropped != nullptr ? dropped->GetComponent<CtrEnermy>() : nullptr;
        // Spaces the drops and gives the new fly time to start up before InitData. The Ref covers
        // a fly that disappears meanwhile.
        co_await platform::WaitForSeconds(kDropInterval);
        if (CtrEnermy* unit = fly.get()) {
            unit->InitData(flyId, World::Instance()->CountDay());
        }
    }
}
