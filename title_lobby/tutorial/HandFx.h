#pragma once

#include "platform/scene/Behaviour.h"

// A decoration of the pointing hand that keeps turning: a full turn every kTurnSeconds, linear, for as
// long as its object lives.
class HandFx : public platform::Behaviour {
public:
    static constexpr float kTurnSeconds = 2.f;

protected:
    void Start() override;
};
