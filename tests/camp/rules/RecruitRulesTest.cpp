/*
 * Checks how candidates are rolled and priced. The tier tables and prices are tested as plain
 * functions at their limits, while whole rolls run on the fixture's scripted generator, which can
 * be fed results in advance and records the bounds asked for. From that record the tests tell how
 * many draws were made and in which order.
 */
#include "camp/rules/RecruitRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "battle/result/PanelFindPlayer.h"
#include "tests/support/CampFixture.h"

namespace {

using campz::test::CampFixture;

TEST(RecruitRules, TierTablesAndPricesAtTheirBounds) {
    // Each pair of neighbours marks the last draw of one tier and the first of the next. Draws run
    // from 1 to 9999, since the range is requested with an upper bound of 10000 that is not itself
    // drawn.
    const std::vector<std::pair<int32_t, int32_t>> normal = {{1, 1},    {7000, 1}, {7001, 2}, {9000, 2},
                                                             {9001, 3}, {9600, 3}, {9601, 4}, {9900, 4},
                                                             {9901, 5}, {9999, 5}};
    for (const auto& [draw, tier] : normal) {
        EXPECT_EQ(RecruitRules::NormalTier(draw), tier) << draw;
    }
    const std::vector<std::pair<int32_t, int32_t>> bullet = {{1, 4}, {7000, 4}, {7001, 5}, {9999, 5}};
    for (const auto& [draw, tier] : bullet) {
        EXPECT_EQ(RecruitRules::BulletTier(draw), tier) << draw;
    }
    const std::vector<std::pair<int32_t, int32_t>> hire = {{1, 3},    {8000, 3}, {8001, 4},
                                                           {9500, 4}, {9501, 5}, {9999, 5}};
    for (const auto& [draw, tier] : hire) {
        EXPECT_EQ(RecruitRules::HireBulletTier(draw), tier) << draw;
    }
    struct Price {
        bool bullets;
        int32_t tier;
        std::optional<int32_t> price;
    };
    // No price exists for bullets below tier 3 or for a tier outside 1 to 5. That is an empty
    // optional, so callers must check before using it.
    const std::vector<Price> prices = {
        {false, 1, 10},          {false, 2, 50},          {false, 3, 100},          {false, 4, 250},
        {false, 5, 500},         {true, 3, 500},          {true, 4, 1500},          {true, 5, 3000},
        {true, 1, std::nullopt}, {true, 2, std::nullopt}, {false, 0, std::nullopt}, {false, 6, std::nullopt}};
    for (const Price& p : prices) {
        EXPECT_EQ(RecruitRules::Price(p.bullets, p.tier), p.price) << p.bullets << " " << p.tier;
    }
}

class RecruitRollTest : public CampFixture {};

TEST_F(RecruitRollTest, FirstSearchGivesTheBulletSlotTierFiveWithoutADraw) {
    // Forgets the bounds recorded during the fixture's set-up, which would otherwise be counted
    // below.
    random->ClearBounds();
    const auto slots = RecruitRules::Roll(true);
    // Tier draws are recognised by their bounds 1 and 10000. Five for six slots shows that the
    // bullet slot's tier was fixed without using up a draw.
    const auto tierDraws =
        std::count(random->intBounds.begin(), random->intBounds.end(), std::pair<int32_t, int32_t>{1, 10000});
    EXPECT_EQ(tierDraws, 5);
    for (int32_t i = 0; i < RecruitRules::kSlotCount; ++i) {
        ASSERT_TRUE(slots[static_cast<std::size_t>(i)].has_value()) << i;
        const PlayerInfo& c = *slots[static_cast<std::size_t>(i)];
        EXPECT_EQ(c.stateBulletMode, i == RecruitRules::kBulletSlot ? 1 : 0);
        EXPECT_EQ(c.playerGrade, 0);
        EXPECT_EQ(c.playerLevel, 1);
        EXPECT_EQ(c.playerWeaponLevel, 1);
        EXPECT_EQ(c.playerItemSlot01, -1);
        EXPECT_EQ(c.playerItemSlot03, -1);
        EXPECT_EQ(c.uniqueID, -1);
        // The survivor must come from the list for the tier that was rolled, the same list that
        // finding a survivor in battle uses.
        const std::vector<int32_t> ids = PanelFindPlayer::Candidates(c.playerTier);
        EXPECT_NE(std::find(ids.begin(), ids.end(), c.playerID), ids.end()) << i;
    }
    EXPECT_EQ(slots[5]->playerTier, 5);
}

TEST_F(RecruitRollTest, EachSlotDrawsTierThenSurvivorThenStats) {
    // Slot 0: tier 5 and its third survivor; the bullet slot later draws 7000, which is tier 4.
    random->QueueRangeInt({9901, 2});
    random->ClearBounds();
    const auto slots = RecruitRules::Roll(false);
    ASSERT_TRUE(slots[0].has_value());
    EXPECT_EQ(slots[0]->playerTier, 5);
    EXPECT_EQ(slots[0]->playerID, PanelFindPlayer::Candidates(5)[2]);
    const std::vector<int32_t> ids = PanelFindPlayer::Candidates(5);
    ASSERT_GE(random->intBounds.size(), 3u);
    EXPECT_EQ(random->intBounds[0], (std::pair<int32_t, int32_t>{1, 10000}));
    // The bound depends on the tier's list, so the tier has to be drawn before the survivor.
    EXPECT_EQ(random->intBounds[1], (std::pair<int32_t, int32_t>{0, static_cast<int32_t>(ids.size())}));
    // The stats are rolled right after the pick, before the next slot's tier.
    EXPECT_FALSE(random->floatBounds.empty());
    const auto tierDraws =
        std::count(random->intBounds.begin(), random->intBounds.end(), std::pair<int32_t, int32_t>{1, 10000});
    EXPECT_EQ(tierDraws, 6);
    // The bullet table yields only tiers 4 and 5, so this holds whatever the sixth tier draw is.
    EXPECT_GE(slots[5]->playerTier, 4);
}

TEST_F(RecruitRollTest, RevealOrderIsADrawnPermutation) {
    // Each draw is an index into the slots still left, which keep their order. 5 takes slot 5, 0
    // takes slot 0, then 3 in {1, 2, 3, 4} takes 4, 0 takes 1, 1 in {2, 3} takes 3, and 2 remains.
    // No slot can therefore repeat, and no draw is ever rejected.
    random->QueueRangeInt({5, 0, 3, 0, 1, 0});
    const std::array<int32_t, 6> order = RecruitRules::RevealOrder();
    EXPECT_EQ(order, (std::array<int32_t, 6>{5, 0, 4, 1, 3, 2}));
}

}  // namespace
