#pragma once

#include "game_state/screens/ScreenSlot.h"

// What the lobby's controller calls on the lobby's map image (CtrLobbyMapImage). The map image fills the
// slot while it exists; an empty slot skips the call.
class ILobbyMapImage {
public:
    static inline ScreenSlot<ILobbyMapImage> slot;

    virtual ~ILobbyMapImage() = default;

    // Starts the six construction timers.
    virtual void SetData() = 0;
};
