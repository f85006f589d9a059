/*
 * Takes one enemy per place from the pool when the scene starts, sets it up by table id and level,
 * and keeps it from walking.
 */
#include "battle/raid/RaidTargets.h"

#include "battle/enemy/CtrEnermy.h"
#include "battle/pool/PoolingSystem.h"
#include "platform/navigation/NavAgent2D.h"

void RaidTargets::Start() {
    PoolingSystem* pool = PoolingSystem::Instance();
    if (pool == nullptr) {
        return;
    }
    for (const platform::Vector3 place : places) {
        platform::GameObject* object = pool->InstantiateAPS(enemy, place);
        CtrEnermy* unit = object != nullptr ? object->GetComponent<CtrEnermy>() : nullptr;
        // A place whose enemy cannot be made is left empty, and the remaining places are still
        // filled.
        if (unit == nullptr) {
            continue;
        }
        unit->InitData(enemyId, level);
        // They stand: nobody here is theirs to chase.
        if (platform::NavAgent2D* agent = unit->agent.get()) {
            agent->enabled(false);
        }
    }
}
