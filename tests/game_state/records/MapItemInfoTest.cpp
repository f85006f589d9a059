#include "game_state/records/MapItemInfo.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Stars spread over the stages of one difficulty, three at most per stage.
void SetStars(std::vector<MapStageInfo>& stages, int stars) {
    for (MapStageInfo& stage : stages) {
        stage.countStar = stars >= 3 ? 3 : stars;
        stars -= stage.countStar;
    }
}

TEST(MapItemInfoChests, EachDifficultysStarsOpenOnlyTheirBandsChestAndAClaimedChestStaysClaimed) {
    struct Case {
        int stars;
        std::array<int32_t, 3> before;
        std::array<int32_t, 3> after;
    };
    const Case cases[] = {
        {0, {0, 0, 0}, {0, 0, 0}},
        {9, {1, 1, 1}, {0, 0, 0}},  // below every band: claimable chests lock again
        {9, {2, 1, 2}, {2, 0, 2}},  // claimed ones stay claimed, so they are never paid twice
        {10, {0, 0, 0}, {1, 0, 0}},
        {19, {2, 0, 0}, {2, 0, 0}},
        {15, {1, 1, 1}, {1, 0, 0}},  // fell below the 20 and 30 bands
        {15, {2, 2, 2}, {2, 2, 2}},
        {25, {0, 0, 0}, {0, 1, 0}},  // only the band's own chest opens
        {25, {2, 0, 0}, {2, 1, 0}},
        {30, {0, 0, 0}, {0, 0, 1}},
        {30, {1, 2, 1}, {1, 2, 1}},
    };
    for (const Case& c : cases) {
        // Every difficulty on its own: the case on one, the others at 0 stars with claimable chests.
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
            MapItemInfo info;
            std::array<std::vector<MapStageInfo>*, 3> lists = {
                &info.listStageInfo_Easy, &info.listStageInfo_Normal, &info.listStageInfo_Hard};
            std::array<std::array<int32_t*, 3>, 3> chests = {{
                {&info.stageEasyReward01, &info.stageEasyReward02, &info.stageEasyReward03},
                {&info.stageNormalReward01, &info.stageNormalReward02, &info.stageNormalReward03},
                {&info.stageHardReward01, &info.stageHardReward02, &info.stageHardReward03},
            }};
            for (int other = 0; other < 3; ++other) {
                for (int chest = 0; chest < 3; ++chest) {
                    *chests[other][chest] = other == difficulty ? c.before[chest] : 1;
                }
            }
            SetStars(*lists[difficulty], c.stars);
            info.UpdateRewardStates();
            for (int other = 0; other < 3; ++other) {
                for (int chest = 0; chest < 3; ++chest) {
                    EXPECT_EQ(*chests[other][chest], other == difficulty ? c.after[chest] : 0)
                        << c.stars << " stars, difficulty " << difficulty << ", difficulty " << other
                        << " chest " << chest;
                }
            }
        }
    }
}

TEST(MapItemInfoChests, ANewRecordHoldsTenEmptyStagesPerDifficulty) {
    const MapItemInfo info;
    for (const auto* list :
         {&info.listStageInfo_Easy, &info.listStageInfo_Normal, &info.listStageInfo_Hard}) {
        ASSERT_EQ(list->size(), 10u);
        for (const MapStageInfo& stage : *list) {
            EXPECT_EQ(stage.stateClear, 0);
            EXPECT_EQ(stage.countStar, 0);
        }
    }
}

}  // namespace
