#pragma once

// What the game state calls on the arcade lobby's play-info panel.
class IPanelArcadeLobby_PlayInfo {
public:
    virtual ~IPanelArcadeLobby_PlayInfo() = default;

    // Writes World's bullet count into the panel's bullet text.
    virtual void UpdateResourceInfo() = 0;
};
