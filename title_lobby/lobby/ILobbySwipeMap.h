#pragma once

// What the lobby calls on its panning map (LobbySwipeMap).
class ILobbySwipeMap {
public:
    virtual ~ILobbySwipeMap() = default;

    // Pans to the survivor-search view.
    virtual void MoveRight() = 0;
    // Pans back to the camp view.
    virtual void MoveLeft() = 0;
    // Hides the survivor-search panel that the search view shows.
    virtual void HidePanelSearch() = 0;
};
