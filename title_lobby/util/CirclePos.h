#pragma once

#include "platform/scene/Behaviour.h"

// Scatters its object a little when it first runs: up to kRadius away in a direction drawn from the
// game's random source, at depth 0.
class CirclePos : public platform::Behaviour {
public:
    static constexpr float kRadius = 0.3f;

protected:
    void Start() override;
};
