#pragma once

#include "game_state/screens/ScreenSlot.h"

// Where the lobby's gift-box button hands over once the network is there: the gift box's opener sends
// the request, ends the lobby's spinner and shows the box. Without one the spinner runs into its
// time-out.
class IGiftBoxOpener {
public:
    static inline ScreenSlot<IGiftBoxOpener> slot;

    virtual ~IGiftBoxOpener() = default;

    virtual void OpenGiftBox() = 0;
};
