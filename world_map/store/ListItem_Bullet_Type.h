#pragma once

#include <cstdint>

// The two kinds of entries on the store's bullet tab.
enum class ListItem_Bullet_Type : int32_t {
    Ad = 1,    // bullets for a rewarded advert
    Free = 2,  // the free entry: a network check and nothing more
};
