#pragma once

#include "platform/scene/Behaviour.h"

// A roadside object passing the title car: it slides left at `speed` and is gone kLifetimeSeconds after
// it starts.
class Objects : public platform::Behaviour {
public:
    static constexpr float kLifetimeSeconds = 1.5f;

    float speed = 15.f;

protected:
    void Start() override;
    void Update() override;
};
