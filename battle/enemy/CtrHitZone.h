#pragma once

#include <vector>

#include "battle/enemy/CheckDmgZone.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

// An enemy's damage zones, switched together, and its hit sounds: the plain one at most once per 0.2 s,
// the head-kill one every time.
class CtrHitZone : public platform::Behaviour {
public:
    void EnableHitZone(bool enable);
    void ShowHitEffect();
    void ShowVelkrastEffect();

    std::vector<platform::Ref<platform::GameObject>> arrayHitZone;
    bool bShowEffect = false;
    bool bEnable = true;
    // The zone of each object of arrayHitZone, in its order.
    std::vector<platform::Ref<CheckDmgZone>> listHitZone;

protected:
    void Awake() override;
    // A copy back in the pool starts without a throttle.
    void OnDisable() override { bShowEffect = false; }

private:
    platform::Routine ProcessDropEffect();
};
