#pragma once

#include "game_state/screens/IPanelArcadeLobby_PlayInfo.h"
#include "game_state/screens/ScreenSlot.h"

// What the game state reaches of the arcade lobby, CtrArcadeLobby, which exists only while it is open.
class ICtrArcadeLobby {
public:
    // CtrArcadeLobby.Instance: filled by the arcade lobby while it exists.
    static inline ScreenSlot<ICtrArcadeLobby> slot;

    virtual ~ICtrArcadeLobby() = default;

    // The play-info panel; null when there is none.
    virtual IPanelArcadeLobby_PlayInfo* playInfo() = 0;
};
