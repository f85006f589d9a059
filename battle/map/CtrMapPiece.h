#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

// On each map piece: moves the piece's two outer fences to the half-width of the battle's map.
class CtrMapPiece : public platform::Behaviour {
public:
    // The half-width: arcade, the day's boss map, any other.
    static constexpr float kArcadeHalfWidth = 10.5f;
    static constexpr float kBossHalfWidth = 9.8f;
    static constexpr float kHalfWidth = 8.3f;

    // Moved along the world x axis.
    platform::Ref<platform::GameObject> objFenceLeft;
    platform::Ref<platform::GameObject> objFenceRight;

protected:
    void Start() override;

private:
    platform::Routine CoStart();
};
