#pragma once

#include <string_view>

#include "game_state/screens/ScreenSlot.h"

// Where the lobby's gift-box button hands over once the network is there: the gift box's opener sends
// the request, ends the lobby's spinner and shows the box. Without one the spinner runs into its
// time-out. The lobby places a copy of kTemplate among its panels when a screen registers one.
class IGiftBoxOpener {
public:
    static constexpr std::string_view kTemplate = "Lobby/GiftBoxOpener";
    static inline ScreenSlot<IGiftBoxOpener> slot;

    virtual ~IGiftBoxOpener() = default;

    virtual void OpenGiftBox() = 0;
};
