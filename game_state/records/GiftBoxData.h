#pragma once

#include <cstdint>
#include <optional>
#include <string>

// One gift box entry; its item_code is one of the gift codes MgrNetwork::GetGiftItem grants. The message
// is a localisation term, "" (the row keeps its line as it is), or none (null: the line is hidden).
class GiftBoxData {
public:
    std::string uid;
    std::string item_code;
    std::optional<std::string> message;
    int32_t item_count = 0;
    int32_t expire_sec = 0;
};
