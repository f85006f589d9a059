#pragma once

#include "platform/scene/Behaviour.h"

// The bouncing hint over the title's social-page button: each time it is shown it moves up and down
// for as long as it stays shown.
class FacebookTooltip : public platform::Behaviour {
public:
    static constexpr float kTopY = 43.6f;
    static constexpr float kHalfPeriodSeconds = 0.5f;

protected:
    void OnEnable() override;
};
