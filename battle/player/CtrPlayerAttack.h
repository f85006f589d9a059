#pragma once

#include <cstdint>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// The survivor's weapon, on the survivor's object. Here only what the survivor and the battle's ending
// reach: the set-ups, the fire, reload and knife entries, the burst settings the survivor hands over, the
// shot effect a turn hides and the arcade score. The shots themselves fill in the rest.
class CtrPlayerAttack : public platform::Behaviour {
public:
    // The survivor's entries. Until the shots are built each only counts that it was asked for.
    void InitData() { ++requests.initData; }
    void InitData_Arcade() { ++requests.initDataArcade; }
    void Fire() { ++requests.fire; }
    void ReloadMagazine() { ++requests.reload; }
    void StartKnife() { ++requests.knife; }

    struct Requests {
        int32_t initData = 0;
        int32_t initDataArcade = 0;
        int32_t fire = 0;
        int32_t reload = 0;
        int32_t knife = 0;
    };
    Requests requests;

    // Taps fire bursts of numBurstShot shots, fAttackDelay_Burst seconds apart.
    bool bBurstShot = false;
    int32_t numBurstShot = 3;
    float fAttackDelay_Burst = 0.05f;
    // The muzzle flash of the weapon type.
    platform::Ref<platform::GameObject> objShotEffect;
    // Points scored in an arcade battle.
    int32_t scoreArcade = 0;
    // The arcade kill count last handed to the HUD.
    int32_t countKillShown = 0;

    // Arcade: the HUD's kill count.
    void SetKillCount(int32_t _kill) { countKillShown = _kill; }
};
