#pragma once

#include "platform/scene/Behaviour.h"

namespace camp {

// What a row's level-up block reaches of the survivor list panel that holds the row: the panel's
// resource counters, refreshed after each fill of the block.
class IPanelPlayer : public platform::Behaviour {
public:
    virtual void UpdateResourceInfo() = 0;
};

}  // namespace camp
