#pragma once

#include "platform/physics2d/TriggerReceiver2D.h"
#include "platform/scene/Behaviour.h"

// The bomb's blast area, on the explosion effect: each enemy body zone (layer 9) that enters it takes the
// weapon's damage per pellet times ((bomb level + 1) × 5 + 5), the level read at the contact. The number
// shows at the blast.
class BombDmgZone : public platform::Behaviour, public platform::TriggerReceiver2D {
public:
    static constexpr int kBodyLayer = 9;

    void OnTriggerEnter2D(platform::Collider2D& other) override;
};
