#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/text/Json.h"

namespace GameData {

// One stage of a map at one difficulty.
struct MapStageData {
    int32_t stateClear = 0;
    int32_t countStar = 0;
};
CAMPZ_JSON_RECORD(MapStageData, stateClear, countStar)

// One map's progress: its best weapon type, the difficulty last picked, the nine chest states (0 locked,
// 1 claimable, 2 claimed) and the ten stages of each difficulty, stage 1 first.
struct MapItemData {
    int32_t mapID = 0;
    int32_t weaponType = 0;
    int32_t currentStageLevel = 0;
    int32_t stageEasyReward01 = 0;
    int32_t stageEasyReward02 = 0;
    int32_t stageEasyReward03 = 0;
    int32_t stageNormalReward01 = 0;
    int32_t stageNormalReward02 = 0;
    int32_t stageNormalReward03 = 0;
    int32_t stageHardReward01 = 0;
    int32_t stageHardReward02 = 0;
    int32_t stageHardReward03 = 0;
    std::optional<std::vector<MapStageData>> listStageInfo_Easy;
    std::optional<std::vector<MapStageData>> listStageInfo_Normal;
    std::optional<std::vector<MapStageData>> listStageInfo_Hard;
};
CAMPZ_JSON_RECORD(MapItemData, mapID, weaponType, currentStageLevel, stageEasyReward01, stageEasyReward02,
                  stageEasyReward03, stageNormalReward01, stageNormalReward02, stageNormalReward03,
                  stageHardReward01, stageHardReward02, stageHardReward03, listStageInfo_Easy,
                  listStageInfo_Normal, listStageInfo_Hard)

// The map section ("mapData"): today's help and boss maps (-1 none) and one record per map.
struct MapData {
    int32_t mapIdHelp = 0;
    int32_t mapIdBoss = 0;
    std::optional<std::vector<MapItemData>> listMapInfo;
};
CAMPZ_JSON_RECORD(MapData, mapIdHelp, mapIdBoss, listMapInfo)

}  // namespace GameData
