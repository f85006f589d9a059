#pragma once

#include "game_state/screens/ScreenSlot.h"
#include "platform/scene/GameObject.h"

// What the game state calls on the lobby's badge manager, MgrNewItems, which exists only while the lobby
// scene is loaded.
class IMgrNewItems {
public:
    // MgrNewItems.Instance: filled by the badge manager while it exists.
    static inline ScreenSlot<IMgrNewItems> slot;

    virtual ~IMgrNewItems() = default;

    // Recomputes the side-menu badges and the side menu's dot.
    virtual void Check_HiddenMenu() = 0;
    // Shows or hides each building's upgrade badge: hidden while its construction runs or at its top
    // level, otherwise shown when the player can pay the upgrade.
    virtual void Check_UpgradeBuilding() = 0;
    // The settings button's reminder to save to the server; null when the lobby has none.
    virtual platform::GameObject* objHidden_Setting_Save() = 0;
};
