#pragma once

// What the game state calls on the gift box popup, which registers itself in
// MgrNetwork::popup_GiftBox when it opens.
class IPopup_GiftBox {
public:
    virtual ~IPopup_GiftBox() = default;

    // Starts the popup's rebuild of its list from MgrNetwork::listGiftItem.
    virtual void CheckGiftItem() = 0;
};
