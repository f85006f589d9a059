#pragma once

#include <cstdint>

// One stage of a map at one difficulty. The battle and the stage panel write it.
class MapStageInfo {
public:
    // 1 once the stage is unlocked.
    int32_t stateClear = 0;
    // Best stars, 0 to 3.
    int32_t countStar = 0;
};
