#pragma once

// What the lobby calls on a roulette (PanelSpin).
class IPanelSpin {
public:
    virtual ~IPanelSpin() = default;

    virtual void Show() = 0;
};
