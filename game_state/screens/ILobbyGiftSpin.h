#pragma once

#include "game_state/screens/ScreenSlot.h"

// Where the gift box's spin items go: the lobby's roulettes, while the lobby exists. An empty slot
// skips the spin.
class ILobbyGiftSpin {
public:
    static inline ScreenSlot<ILobbyGiftSpin> slot;

    virtual ~ILobbyGiftSpin() = default;

    // Hides the other roulette, shows the free one (or with premium the special one) and spins it a
    // moment later without its button.
    virtual void StartGiftSpin(bool premium) = 0;
};
