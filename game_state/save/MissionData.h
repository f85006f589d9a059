#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/text/Json.h"

namespace GameData {

// The saved progress of one mission (see MissionProcessInfo for what the numbers mean).
struct MissionProcessData {
    int32_t id = 0;
    int32_t level = 0;
    int32_t stateMission = 0;
};
CAMPZ_JSON_RECORD(MissionProcessData, id, level, stateMission)

// The mission section ("missionData"): the 26 achievements in id order and today's daily missions.
struct MissionData {
    std::optional<std::vector<MissionProcessData>> listMissionInfo;
    std::optional<std::vector<MissionProcessData>> listDailyMissionInfo;
};
CAMPZ_JSON_RECORD(MissionData, listMissionInfo, listDailyMissionInfo)

}  // namespace GameData
