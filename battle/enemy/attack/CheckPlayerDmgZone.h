#pragma once

#include "battle/enemy/attack/PlayerDmgZoneType.h"
#include "platform/physics2d/TriggerReceiver2D.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

class CtrEnermyAttack;

// The trigger on an enemy's damage area: the survivor walking into it while its collider is on is hurt
// by the owning attack. A `Once` zone switches its own collider off after the hit; the attack switches it
// on again at its next damage window.
class CheckPlayerDmgZone : public platform::Behaviour, public platform::TriggerReceiver2D {
public:
    static constexpr const char* kPlayerTag = "Player";

    void OnTriggerEnter2D(platform::Collider2D& other) override;

    PlayerDmgZoneType type = PlayerDmgZoneType::Continue;
    platform::Ref<CtrEnermyAttack> ctrEnermyAttack;
};
