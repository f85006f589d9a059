/*
 * Waits briefly after the piece starts, then sets both fences at equal distances on either side of
 * world x = 0. Only x changes, and a fence that is not set is skipped.
 */
#include "battle/map/CtrMapPiece.h"

#include "battle/game/CtrGame.h"
#include "game_state/data/MgrData.h"
#include "game_state/world/World.h"
#include "platform/tasks/Wait.h"

namespace {

constexpr float kFenceWait = 0.1f;

void MoveToWorldX(const platform::Ref<platform::GameObject>& fence, float x) {
    if (platform::GameObject* object = fence.get()) {
        platform::Vector3 position = object->transform().position();
        position.x = x;
        object->transform().position(position);
    }
}

}  // namespace

void CtrMapPiece::Start() {
    StartCoroutine(CoStart());
}

platform::Routine CtrMapPiece::CoStart() {
    co_await platform::WaitForSeconds(kFenceWait);
    const CtrGame* game = CtrGame::Instance();
    float halfWidth = kHalfWidth;
    // Arcade is tested first, so a boss map id cannot narrow an arcade battle from 10.5 to 9.8.
    if (game != nullptr && game->bArcadeMode) {
        halfWidth = kArcadeHalfWidth;
    } else if (World::Instance()->mapID == MgrData::Instance()->mapIdBoss) {
        halfWidth = kBossHalfWidth;
    }
    MoveToWorldX(objFenceLeft, -halfWidth);
    MoveToWorldX(objFenceRight, halfWidth);
}
