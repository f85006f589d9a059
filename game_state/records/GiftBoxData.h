#pragma once

#include <cstdint>
#include <string>

// One gift box entry; its item_code is one of the gift codes MgrNetwork::GetGiftItem grants.
class GiftBoxData {
public:
    std::string uid;
    std::string item_code;
    std::string message;
    int32_t item_count = 0;
    int32_t expire_sec = 0;
};
