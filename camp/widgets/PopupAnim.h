#pragma once

#include "platform/scene/Behaviour.h"

// Makes the popup it sits on grow in each time it is shown; hidden, it shrinks to nothing at once, so the
// next showing grows again.
class PopupAnim : public platform::Behaviour {
public:
    static constexpr float kGrowSeconds = 0.15f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
