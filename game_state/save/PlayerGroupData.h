#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/text/Json.h"

namespace GameData {

// The group record in the save ("groupInfo" of the world section). The group's parts bonus is not kept;
// the best arcade score stands after the defeats here.
struct PlayerGroupData {
    std::optional<std::string> groupName;
    int32_t level = 0;
    int32_t totalCount_Nextlevel = 0;
    int32_t count_Nextlevel = 0;
    int32_t addRate_Exp = 0;
    int32_t maximumDay = 0;
    int32_t totalCount_Day = 0;
    int32_t totalCount_Kill = 0;
    int32_t totalCount_Velkrast = 0;
    int32_t totalCount_SavePlayer = 0;
    int32_t totalCount_GameOver = 0;
    int32_t arcadeBestScore = 0;
    int32_t totalCount_UseBullet = 0;
    int32_t totalCount_UseBattleItem = 0;
    int32_t totalCount_UpgradePlayer = 0;
    int32_t totalCount_PlayArcadeMode = 0;
    int32_t totalCount_PlayHellMode = 0;
    int32_t totalCount_Ad = 0;
    int32_t totalCount_UseSerum = 0;
    int32_t totalCount_ExilePlayer = 0;
    int32_t totalCount_PlayerSearch = 0;
};
CAMPZ_JSON_RECORD(PlayerGroupData, groupName, level, totalCount_Nextlevel, count_Nextlevel, addRate_Exp,
                  maximumDay, totalCount_Day, totalCount_Kill, totalCount_Velkrast, totalCount_SavePlayer,
                  totalCount_GameOver, arcadeBestScore, totalCount_UseBullet, totalCount_UseBattleItem,
                  totalCount_UpgradePlayer, totalCount_PlayArcadeMode, totalCount_PlayHellMode, totalCount_Ad,
                  totalCount_UseSerum, totalCount_ExilePlayer, totalCount_PlayerSearch)

}  // namespace GameData
