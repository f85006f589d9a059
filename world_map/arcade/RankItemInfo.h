#pragma once

#include <cstdint>
#include <string>

// One arcade ranking entry as a ranking reply gives it.
struct RankItemInfo {
    int32_t rank = 0;
    // No reply fills it.
    std::string playerCode;
    // Empty for a null nickname.
    std::string nickName;
    int32_t score = 0;
    // The survivor shown with the entry (a character row); -1 shows a random figure.
    int32_t playerID = -1;
    int32_t playerGrade = 0;
};
