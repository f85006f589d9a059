#pragma once

// What the game state calls on the gift box popup, which registers itself in
// MgrNetwork::popup_GiftBox when it opens.
class IPopup_GiftBox {
public:
    virtual ~IPopup_GiftBox() = default;

    // Shows the empty note (and empties MgrNetwork::listGiftItem) once no entry is left.
    virtual void CheckGiftItem() = 0;
    // A claim is over, whatever its outcome: the remaining entries may be claimed again.
    virtual void EndClaim() = 0;
};
