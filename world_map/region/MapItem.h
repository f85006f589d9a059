#pragma once

#include <cstdint>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

// One map's button on a page of the region map, locked below the group level its map needs.
class MapItem : public platform::Behaviour {
public:
    int32_t mapID = 0;
    // The group level the map needs.
    int32_t unlockLevel = 0;
    platform::Ref<platform::Button> btnMap;
    // The lock view, the button's first child.
    platform::Ref<platform::GameObject> objLock;

    // The button reacts exactly when enabled; the lock shows exactly when not.
    void EnableItem(bool enable);
};
