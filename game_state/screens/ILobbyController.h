#pragma once

#include "game_state/screens/ICtrExpBuff.h"
#include "game_state/screens/IUICanvasView.h"
#include "game_state/screens/ScreenSlot.h"
#include "platform/scene/GameObject.h"

// What the game state calls on the lobby's LobbyController, which exists only while the lobby scene
// is loaded.
class ILobbyController {
public:
    // LobbyController.Instance: filled by the lobby while it exists.
    static inline ScreenSlot<ILobbyController> slot;

    virtual ~ILobbyController() = default;

    // True starts the lobby's loading spinner (closing by itself after 10 s); false ends it.
    virtual void SetLoading(bool isLoading) = 0;
    // Refreshes the lobby's group, survival and resource panels and its buff badges.
    virtual void InitLobbyData() = 0;
    // The news panel's object; null when the lobby has none.
    virtual platform::GameObject* objNews() = 0;
    // The lobby's main view; null when it has none.
    virtual IUICanvasView* CanvasViewLobby() = 0;
    // The experience buff badge; null when it has none.
    virtual ICtrExpBuff* ctrExpBuff() = 0;
};
