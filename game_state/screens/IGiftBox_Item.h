#pragma once

#include <cstdint>

// One gift box entry, GiftBox_Item, on the scene object that MgrNetwork remembers for the claim it sends
// (and destroys once the claim is granted).
class IGiftBox_Item {
public:
    virtual ~IGiftBox_Item() = default;

    // The entry's position in MgrNetwork::listGiftItem when the list was shown.
    virtual int32_t indexItem() const = 0;
};
