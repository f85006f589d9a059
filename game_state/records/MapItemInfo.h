#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game_state/records/MapStageInfo.h"

// One map's stage-mode progress: its best weapon type, the difficulty last picked on its stage panel, the
// three chests of each difficulty and the ten stages of each difficulty, stage 1 first.
class MapItemInfo {
public:
    static constexpr int32_t kStagesPerLevel = 10;
    // A chest is 0 locked, 1 claimable, 2 claimed.
    static constexpr int32_t kChestLocked = 0;
    static constexpr int32_t kChestClaimable = 1;
    static constexpr int32_t kChestClaimed = 2;

    // Refreshes the nine chest states from the stars of each difficulty. Reaching a band (10, 20 or 30
    // stars) makes only that band's chest claimable when it was locked; falling below a band locks a
    // claimable chest again. A claimed chest stays claimed whatever the stars do, so it is never paid
    // twice.
    void UpdateRewardStates();
    // The same for one difficulty (0 easy, 1 normal, 2 hard); any other changes nothing.
    void UpdateRewardStates(int32_t difficulty);

    int32_t mapID = 0;
    // The map's best weapon type, 0 to 3.
    int32_t weaponType = 0;
    // 0 easy, 1 normal, 2 hard.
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
    std::vector<MapStageInfo> listStageInfo_Easy = std::vector<MapStageInfo>(kStagesPerLevel);
    std::vector<MapStageInfo> listStageInfo_Normal = std::vector<MapStageInfo>(kStagesPerLevel);
    std::vector<MapStageInfo> listStageInfo_Hard = std::vector<MapStageInfo>(kStagesPerLevel);

private:
    static void UpdateChests(const std::vector<MapStageInfo>& stages, const std::array<int32_t*, 3>& chests);
};
