#pragma once

#include <cstdint>
#include <string>

// One loot entry built from a reward table row: what a box may hold, the range of its amount, its slice
// of a loot roll (0..0 for a fixed reward) and, once drawn, the amount a box holds. The victory panel and
// the camp's dispatch result build them alike.
struct MapRewardItemData {
    std::string item_name;
    int32_t img_index = 0;
    int32_t item_id = 0;
    int32_t count_min = 0;
    int32_t count_max = 0;
    int32_t rate_min = 0;
    int32_t rate_max = 0;
    int32_t count = 0;

    void CopyData(const MapRewardItemData& other) { *this = other; }
};
