#pragma once

#include <cstdint>

// How an item entry is paid.
enum class ListItem_Item_Type : int32_t {
    Cap = 0,
    Ad = 1,
    Bullet = 2,
    Vip = 4,
};
