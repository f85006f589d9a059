#pragma once

// What the game state calls on the lobby's experience buff badge, CtrExpBuff.
class ICtrExpBuff {
public:
    virtual ~ICtrExpBuff() = default;

    // Refreshes the badge from MgrTime's buff.
    virtual void SetData() = 0;
};
