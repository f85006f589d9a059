#pragma once

#include <cstdint>

// One piece of loot a finished dispatch mission brought back: the item id, its loot picture number and
// the amount it pays.
struct DispatchRewardItem {
    int32_t item_id = 0;
    int32_t img_index = 0;
    int32_t count = 0;

    bool operator==(const DispatchRewardItem&) const = default;
};
