#pragma once

#include "game_state/screens/ScreenSlot.h"

// What the game state calls on the lobby's badge manager, MgrNewItems, which exists only while the lobby
// scene is loaded.
class IMgrNewItems {
public:
    // MgrNewItems.Instance: filled by the badge manager while it exists.
    static inline ScreenSlot<IMgrNewItems> slot;

    virtual ~IMgrNewItems() = default;

    // Recomputes the side-menu badges and the side menu's dot.
    virtual void Check_HiddenMenu() = 0;
    // Shows or hides each building's upgrade badge from its level, its construction and the prices.
    virtual void Check_UpgradeBuilding() = 0;
};
