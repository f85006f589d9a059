#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/Behaviour.h"

// The lobby's bullet-buff badge.
class CtrBulletBuff : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplate = "Camp/CtrBulletBuff";

    // Refreshes the badge from MgrTime's buff.
    virtual void SetData() = 0;
};
