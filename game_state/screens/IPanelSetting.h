#pragma once

#include "game_state/screens/ScreenSlot.h"

// What the game state calls on the lobby's settings screen, PanelSetting, which exists only while that
// screen is loaded.
class IPanelSetting {
public:
    // PanelSetting.Instance: filled by the settings screen while it exists.
    static inline ScreenSlot<IPanelSetting> slot;

    virtual ~IPanelSetting() = default;

    // Lets the screen's load button start another load.
    virtual void ResetLoadingFlag() = 0;
};
