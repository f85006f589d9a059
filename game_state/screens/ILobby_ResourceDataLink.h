#pragma once

#include "game_state/screens/ScreenSlot.h"

// What the game state calls on the lobby's Lobby_ResourceDataLink, which exists only while the lobby scene
// is loaded.
class ILobby_ResourceDataLink {
public:
    // Lobby_ResourceDataLink.Instance: filled by the lobby while it exists.
    static inline ScreenSlot<ILobby_ResourceDataLink> slot;

    virtual ~ILobby_ResourceDataLink() = default;

    // Redraws the lobby's feature buttons from MgrTutorial's switches.
    virtual void SetLobbyButton() = 0;
};
