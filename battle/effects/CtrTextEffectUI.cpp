/*
 * Waits fDuration in a coroutine begun by StartEffect, then returns the banner to the pool; it
 * sets no text or movement.
 */
#include "battle/effects/CtrTextEffectUI.h"

#include "battle/pool/PoolingSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Wait.h"

void CtrTextEffectUI::StartEffect() {
    StartCoroutine(ProcessEffect());
}

platform::Routine CtrTextEffectUI::ProcessEffect() {
    co_await platform::WaitForSeconds(fDuration);
    PoolingSystem::DestroyAPS(gameObject());
}
