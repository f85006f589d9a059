#pragma once

// What the lobby and the other roulette call on a roulette (PanelSpin).
class IPanelSpin {
public:
    virtual ~IPanelSpin() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    // A spin without the spin button, half a second from now (a gift's spin).
    virtual void StartSpinDelayed() = 0;
};
