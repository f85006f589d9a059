#pragma once

#include "game_state/screens/ScreenSlot.h"

// What the game state calls on the arcade lobby's daily reward panel.
class IPanelArcadeLobby_RewardInfo_Day {
public:
    // PanelArcadeLobby_RewardInfo_Day.Instance: filled by the panel while it exists.
    static inline ScreenSlot<IPanelArcadeLobby_RewardInfo_Day> slot;

    virtual ~IPanelArcadeLobby_RewardInfo_Day() = default;

    // Marks the daily reward received (and its experience bonus) and refreshes the panel.
    virtual void RecieveReward_Day() = 0;
};
