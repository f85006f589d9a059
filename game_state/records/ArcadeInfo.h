#pragma once

#include <cstdint>
#include <string>

// The arcade side's record: the player's ranked entry as the arcade server last reported it, the reward
// states, the season and the day's plays and tickets.
class ArcadeInfo {
public:
    // 99999: no rank.
    int32_t rank = 99999;
    // 0 without a ranked entry.
    int32_t score = 0;
    // Survivor id and grade of the ranked entry.
    int32_t playerID = -1;
    int32_t playerGrade = -1;
    std::string nickName = "None";
    // Weapon type chosen on the arcade side.
    int32_t weaponType = 0;
    // 0, 1 or 2 as the arcade server reports them; the daily one becomes 2 when claimed.
    int32_t stateReceiveSeasonReward = 0;
    int32_t stateReceiveDailyReward = 0;
    int32_t countSeason = 1;
    // Plays today; the daily reset clears it.
    int32_t countPlay = 0;
    int32_t countTicket = 5;
    int32_t seasonLeftTime = 0;
};
