/*
 * Turns the stars earned on a difficulty's stages into the states of its three chests, through
 * pointers to the separate reward fields so that one routine serves all three difficulties.
 */
#include "game_state/records/MapItemInfo.h"

namespace {

// The stars from which each chest of a difficulty can be claimed.
constexpr std::array<int64_t, 3> kChestStars = {10, 20, 30};
// Exclusive upper ends: a locked chest opens only while the stars lie inside its own band, and the
// last band has no end.
constexpr std::array<int64_t, 3> kBandEnds = {20, 30, INT64_MAX};

}  // namespace

void MapItemInfo::UpdateRewardStates() {
    for (int32_t difficulty = 0; difficulty < 3; ++difficulty) {
        UpdateRewardStates(difficulty);
    }
}

void MapItemInfo::UpdateRewardStates(int32_t difficulty) {
    switch (difficulty) {
        case 0:
            UpdateChests(listStageInfo_Easy, {&stageEasyReward01, &stageEasyReward02, &stageEasyReward03});
            return;
        case 1:
            UpdateChests(listStageInfo_Normal,
                         {&stageNormalReward01, &stageNormalReward02, &stageNormalReward03});
            return;
        case 2:
            UpdateChests(listStageInfo_Hard, {&stageHardReward01, &stageHardReward02, &stageHardReward03});
            return;
        default:
            return;
    }
}

void MapItemInfo::UpdateChests(const std::vector<MapStageInfo>& stages,
                               const std::array<int32_t*, 3>& chests) {
    int64_t stars = 0;
    for (const MapStageInfo& stage : stages) {
        stars += stage.countStar;
    }
    for (std::size_t chest = 0; chest < chests.size(); ++chest) {
        int32_t& state = *chests[chest];
        // With 25 stars the second chest turns from locked to claimable, the third is locked
        // unless claimed, and the first keeps its state, as 25 is past its end of 20.
        if (stars < kChestStars[chest]) {
            if (state != kChestClaimed) {
                state = kChestLocked;
            }
        } else if (stars < kBandEnds[chest] && state == kChestLocked) {
            state = kChestClaimable;
        }
    }
}
