#pragma once

#include <cstdint>

#include "game_state/screens/ScreenSlot.h"

// What the game state calls on the lobby's map image, CtrLobbyMapImage, which exists only while the lobby
// scene is loaded. A building index is 0 to 5: water tank, food store, well, farm, defence wall, fence;
// any other index does nothing.
class ICtrLobbyMapImage {
public:
    // CtrLobbyMapImage.Instance: filled by the lobby map while it exists.
    static inline ScreenSlot<ICtrLobbyMapImage> slot;

    virtual ~ICtrLobbyMapImage() = default;

    // The building's construction has begun: its timer display starts counting down.
    virtual void StartTimer(int32_t index) = 0;
    // The building has levelled up: its picture, timer, upgrade popup and the survival panel are redrawn
    // and a toast tells the player.
    virtual void SetLevelUp(int32_t index) = 0;
};
