#pragma once

#include <cstdint>

// What the game state reads of one gift box entry, GiftBox_Item, found on the entry's scene object.
class IGiftBox_Item {
public:
    virtual ~IGiftBox_Item() = default;

    // The entry's position in MgrNetwork::listGiftItem.
    virtual int32_t indexItem() const = 0;
};
