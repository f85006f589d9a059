#pragma once

#include <cstdint>

// The saved progress of one mission. An achievement: id = group 0 to 25, level = levels claimed 0 to 5,
// stateMission 0. A daily mission: id = kind 0 to 9, level = its counter's total when it was drawn,
// stateMission 1 once claimed. A friend reward item: id 0 to 5, stateMission 1 once claimed.
class MissionProcessInfo {
public:
    int32_t id = 0;
    int32_t level = 0;
    int32_t stateMission = 0;
};
