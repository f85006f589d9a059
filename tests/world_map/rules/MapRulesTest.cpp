/*
 * Checks the star, chest and loot rules of MapRules on hand-built MapItemInfo records, with no
 * scene or frames to run. A test starts from a fresh record, writes the fields a rule reads, then
 * compares what the rule returns. ClaimChest also changes the record, so the order of the claims
 * and the state write matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "game_state/records/MapItemInfo.h"
#include "world_map/rules/MapRules.h"

namespace campz::test {
namespace {

TEST(MapRulesTest, TheCapacityGrowsWithTheLastEasyAndNormalStagesAndTheTotalSumsAllThree) {
    struct Case {
        int32_t lastEasy, lastNormal, capacity;
    };
    // The last easy and last normal stage add 30 once each, however many stars they hold, so 3 and
    // 2 stars give 30 + 30 + 30 = 90. The hard stars count in the total, 3 + 2 + 3 = 8, but not in
    // the capacity.
    for (const Case& c : {Case{0, 0, 30}, Case{1, 0, 60}, Case{3, 2, 90}, Case{0, 1, 60}}) {
        MapItemInfo info;
        info.listStageInfo_Easy[9].countStar = c.lastEasy;
        info.listStageInfo_Normal[9].countStar = c.lastNormal;
        info.listStageInfo_Hard[0].countStar = 3;
        EXPECT_EQ(MapRules::StarCapacity(info), c.capacity);
        EXPECT_EQ(MapRules::StarTotals(info), c.lastEasy + c.lastNormal + 3);
    }
    EXPECT_EQ(MapRules::MapIconState(5, 4), MapRules::IconState::Locked);
    EXPECT_EQ(MapRules::MapIconState(5, 5), MapRules::IconState::Open);
}

TEST(MapRulesTest, AChestPaysOnlyWhenClaimableAndOnlyOnce) {
    struct Case {
        int32_t difficulty, index, grade, amount;
        const char* toast;
    };
    for (const Case& c : {Case{0, 0, 1, 30, "브론즈 뱃지 {[value01]}개를 획득했습니다."},
                          Case{1, 1, 2, 5, "실버 뱃지 {[value01]}개를 획득했습니다."},
                          Case{2, 2, 3, 1, "골드 뱃지 {[value01]}개를 획득했습니다."}}) {
        MapItemInfo info;
        EXPECT_FALSE(MapRules::ClaimChest(info, c.difficulty, c.index)) << "locked";
        *MapRules::Chest(info, c.difficulty, c.index) = MapItemInfo::kChestClaimable;
        const std::optional<MapRules::ChestGrant> grant = MapRules::ClaimChest(info, c.difficulty, c.index);
        ASSERT_TRUE(grant);
        EXPECT_EQ(grant->grade, c.grade);
        EXPECT_EQ(grant->amount, c.amount);
        // The toast comes back as a template with its {[value01]} mark unfilled; the number
        // travels beside it in amount.
        EXPECT_EQ(std::string(grant->toast), c.toast);
        EXPECT_EQ(*MapRules::Chest(info, c.difficulty, c.index), MapItemInfo::kChestClaimed);
        EXPECT_FALSE(MapRules::ClaimChest(info, c.difficulty, c.index)) << "claimed";
    }
    MapItemInfo info;
    EXPECT_FALSE(MapRules::ClaimChest(info, 3, 0));
    EXPECT_FALSE(MapRules::ClaimChest(info, 0, -1));
    EXPECT_EQ(MapRules::StageList(info, -1), nullptr);
    EXPECT_TRUE(MapRules::Loot(999).empty());
    EXPECT_EQ(MapRules::Loot(203).size(), 5u);
}

}  // namespace
}  // namespace campz::test
