#pragma once

#include "game_state/screens/ScreenSlot.h"

// What the lobby's controller reruns on the lobby's badge manager (MgrNewItems). The manager fills the
// slot while it exists; an empty slot skips the call.
class ILobbyBadges {
public:
    static inline ScreenSlot<ILobbyBadges> slot;

    virtual ~ILobbyBadges() = default;

    virtual void Check_UpgradePlayer() = 0;
    virtual void Check_UpgradeBuilding() = 0;
    virtual void Check_Dispatch() = 0;
    virtual void Check_HiddenMenu() = 0;
};
