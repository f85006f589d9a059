#pragma once

#include <cstdint>
#include <string>

// One entry of a battle's spawn list, made from one row of the map's spawn table. The pick uses rate
// alone; rateMin and rateMax travel with the entry.
struct MapEnermyData {
    int32_t mapID = 0;
    int32_t enermyID = 0;
    int32_t levelMin = 0;
    int32_t levelMax = 0;
    int32_t rateMin = 0;
    int32_t rateMax = 0;
    // The weight in the draw.
    int32_t rate = 0;
    // The pool template to place: the enemy row's prefab name.
    std::string templateName;
};
