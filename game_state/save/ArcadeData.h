#pragma once

#include <cstdint>

#include "platform/text/Json.h"

namespace GameData {

// The arcade record in the save ("arcadeInfo" of the world section). The ranked entry and the season's
// time left come from the arcade server, so they are not kept.
struct ArcadeData {
    int32_t rank = 0;
    int32_t weaponType = 0;
    int32_t stateReceiveSeasonReward = 0;
    int32_t stateReceiveDailyReward = 0;
    int32_t countSeason = 0;
    int32_t countPlay = 0;
    int32_t countTicket = 0;
};
CAMPZ_JSON_RECORD(ArcadeData, rank, weaponType, stateReceiveSeasonReward, stateReceiveDailyReward,
                  countSeason, countPlay, countTicket)

}  // namespace GameData
