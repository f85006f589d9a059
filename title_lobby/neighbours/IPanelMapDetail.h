#pragma once

#include "platform/scene/Behaviour.h"

// The world map's detail panel of one map (PanelMapDetail), as the lobby's tutorial presses it.
class IPanelMapDetail : public platform::Behaviour {
public:
    // Starts the sortie: fuel check and payment, save, battle scene.
    virtual void ClickSearch() = 0;
};
