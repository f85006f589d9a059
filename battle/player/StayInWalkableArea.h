#pragma once

#include "platform/scene/Behaviour.h"

// Keeps its object inside the walkable area it stands in (or the nearest one) after the frame's moves:
// the survivor's bounds, which the survivor itself does not apply. Without any walkable area it leaves
// the object alone.
class StayInWalkableArea : public platform::Behaviour {
protected:
    void LateUpdate() override;
};
