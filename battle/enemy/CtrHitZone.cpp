/*
 * Switches an enemy's damage colliders as one group and plays its hit sounds. Awake collects the
 * zones once, and EnableHitZone later works on that list.
 */
#include "battle/enemy/CtrHitZone.h"

#include "battle/effects/CtrSound.h"
#include "platform/tasks/Wait.h"

void CtrHitZone::Awake() {
    listHitZone.clear();
    for (const platform::Ref<platform::GameObject>& zone : arrayHitZone) {
        // An object without a zone still gets an empty entry, which keeps the two lists in step by
        // index.
        listHitZone.emplace_back(zone.alive() ? zone->GetComponent<CheckDmgZone>() : nullptr);
    }
}

void CtrHitZone::EnableHitZone(bool enable) {
    // bEnable starts as true, so the colliders must be enabled in the template; otherwise the
    // first call to enable them would do nothing.
    if (bEnable == enable) {
        return;
    }
    bEnable = enable;
    for (const platform::Ref<CheckDmgZone>& zone : listHitZone) {
        if (zone.alive() && zone->thisCollider.alive()) {
            zone->thisCollider->enabled(enable);
        }
    }
}

void CtrHitZone::ShowHitEffect() {
    if (bShowEffect) {
        return;
    }
    // Hits within the next 0.2 s are silent and don't extend that time.
    bShowEffect = true;
    CtrSound::PlayFromPool("s03_06_01 hit");
    StartCoroutine(ProcessDropEffect());
}

void CtrHitZone::ShowVelkrastEffect() {
    CtrSound::PlayFromPool("s03_06_02 velkrast");
}

platform::Routine CtrHitZone::ProcessDropEffect() {
    co_await platform::WaitForSeconds(0.2f);
    bShowEffect = false;
}
