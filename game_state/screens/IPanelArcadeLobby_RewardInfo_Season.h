#pragma once

#include "game_state/screens/ScreenSlot.h"

// What the game state calls on the arcade lobby's season reward panel.
class IPanelArcadeLobby_RewardInfo_Season {
public:
    // PanelArcadeLobby_RewardInfo_Season.Instance: filled by the panel while it exists.
    static inline ScreenSlot<IPanelArcadeLobby_RewardInfo_Season> slot;

    virtual ~IPanelArcadeLobby_RewardInfo_Season() = default;

    // Marks the season reward received and refreshes the panel.
    virtual void RecieveReward_Season() = 0;
};
