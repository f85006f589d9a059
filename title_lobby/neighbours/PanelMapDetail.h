#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/Behaviour.h"

// The world map's detail panel of one map.
class PanelMapDetail : public platform::Behaviour {
public:
    // Starts the search sortie: fuel check and payment, save, battle scene.
    virtual void ClickSearch() = 0;
};
