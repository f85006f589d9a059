/*
 * Checks the reward arithmetic without a panel: experience, number of pieces, the balance factor,
 * the growth of one piece's amount, and the loot roll that combines draws with these rules. The
 * arithmetic takes plain values and needs no fixture, while the roll tests script the random
 * source. Fractions are cut off, not rounded.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/result/MapRewardLoot.h"
#include "camp/rules/DispatchRewardRules.h"
#include "game_state/records/DispatchItemInfo.h"
#include "tests/support/CampFixture.h"

namespace campz::test {
namespace {

using Bonuses = DispatchRewardRules::Bonuses;

// Experience is half the origin time plus the bonus percentage: 100 gives 50, or 60 with 20
// percent, and 75 gives 37.5, cut to 37. Five pieces come from draws below 200, two from 200 up.
TEST(DispatchRewardRulesTest, ExperiencePieceCountAndLootBalance) {
    EXPECT_EQ(DispatchRewardRules::Experience(100, 0), 50);
    EXPECT_EQ(DispatchRewardRules::Experience(100, 20), 60);
    EXPECT_EQ(DispatchRewardRules::Experience(75, 0), 37);
    EXPECT_EQ(DispatchRewardRules::Experience(0, 50), 0);
    for (const auto& [draw, pieces] :
         std::vector<std::pair<int, int>>{{1, 5}, {199, 5}, {200, 2}, {999, 2}}) {
        EXPECT_EQ(DispatchRewardRules::PieceCount(draw), pieces) << draw;
    }
    const auto balance = [](int difficulty, int place, float previous) {
        DispatchItemInfo mission;
        mission.levelDifficulty = difficulty;
        mission.indexMap = place;
        return DispatchRewardRules::LootBalance(mission, previous);
    };
    // Difficulty sets the factor and the place adds to it: 7 gives 2.0, and place 19 adds 2.0 for
    // 4.0. An unknown place adds nothing, while difficulty 0 keeps the previous factor of 1.3.
    EXPECT_FLOAT_EQ(balance(1, 0, 1.f), 0.8f);
    EXPECT_FLOAT_EQ(balance(3, 0, 1.f), 1.2f);
    EXPECT_FLOAT_EQ(balance(7, 19, 1.f), 4.0f);
    EXPECT_FLOAT_EQ(balance(0, 0, 1.3f), 1.3f);
    EXPECT_FLOAT_EQ(balance(7, 99, 1.f), 2.0f);
}

TEST(DispatchRewardRulesTest, APiecesAmountGrowsByFindPartsVehicleAndBalanceEachStepTruncated) {
    struct Case {
        int item;
        int drawn;
        Bonuses bonuses;
        float balance;
        int expected;
    };
    Bonuses car;
    car.levelCar = 1;
    car.addResourceRate = 20;
    Bonuses food;
    food.levelFindFood = 2;
    // Copied from car, so the vehicle bonus applies here too and the case passes through all the
    // steps.
    Bonuses parts = car;
    parts.levelFindParts = 1;
    parts.addPartsRate = 10;
    Bonuses partsRateOnly;
    partsRateOnly.addPartsRate = 50;
    Bonuses negative;
    negative.levelFindWater = -3;
    const std::vector<Case> cases = {
        {103, 30, {}, 1.2f, 36},    // water at difficulty 3
        {403, 1, {}, 1.8f, 1},      // a badge 1..1 below balance 2
        {403, 1, {}, 2.0f, 2},      // and at 2.0
        {403, 1, car, 1.f, 1},      // badges and the battle book take no vehicle bonus
        {301, 4, car, 1.f, 4},      //
        {101, 2, car, 1.f, 2},      // 2 x 1.2 = 2.4
        {101, 5, car, 1.f, 6},      //
        {102, 10, food, 0.8f, 9},   // 10 x 1.2 = 12, x 0.8 = 9.6
        {103, 10, food, 1.f, 10},   // the food level is food's only
        {106, 10, parts, 1.f, 14},  // 11, x 1.1 = 12.1 -> 12, x 1.2 = 14.4
        {106, 10, partsRateOnly, 1.f, 15},
        {103, 10, negative, 1.f, 10},  // a level below 0 adds nothing
        {102, 0, {}, 1.f, 1},          // at least 1
        {102, 3, {}, 0.2f, 1},         //
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DispatchRewardRules::PieceAmount(c.item, c.drawn, c.bonuses, c.balance), c.expected)
            << c.item << " " << c.drawn;
    }
}

// Needed for the scripted random source that CampFixture provides.
class DispatchLootRollTest : public CampFixture {};

// Draws that hit nothing are repeated, so a list that can never yield a piece must end by itself
// instead of looping.
TEST_F(DispatchLootRollTest, TheRollAlwaysEnds) {
    EXPECT_TRUE(DispatchRewardRules::RollLoot({}, 5, false, {}, 1.f).empty());
    const std::vector<MapRewardItemData> serumOnly = MapRewardLoot::Candidates(101, false);
    std::vector<MapRewardItemData> onlySerum;
    for (const MapRewardItemData& entry : serumOnly) {
        if (entry.item_id == MapRewardLoot::kSerumItem) {
            onlySerum.push_back(entry);
        }
    }
    ASSERT_EQ(onlySerum.size(), 1u);
    // With serum to be skipped, the only candidate is unusable and the result is empty although
    // five pieces were asked for.
    EXPECT_TRUE(DispatchRewardRules::RollLoot(onlySerum, 5, true, {}, 1.f).empty());
    EXPECT_EQ(random->pending(), 0u);

    // A list with a gap: the first piece's draws all miss and it is left out; the second is found.
    MapRewardItemData narrow;
    narrow.item_id = 101;
    narrow.img_index = 0;
    narrow.count_min = 3;
    narrow.count_max = 4;
    narrow.rate_min = 1;
    narrow.rate_max = 10;
    // The entry covers draws 1 to 10, so 5000 misses each time. The limit counts per piece: once
    // it is used up the first piece is dropped, and the second starts with a full allowance, hits
    // with 5 and draws the amount 3.
    for (int k = 0; k < DispatchRewardRules::kMaxDraws; ++k) {
        random->QueueRangeInt({5000});
    }
    random->QueueRangeInt({5, 3});
    const std::vector<MapRewardItemData> rolled = DispatchRewardRules::RollLoot({narrow}, 2, false, {}, 1.f);
    ASSERT_EQ(rolled.size(), 1u);
    EXPECT_EQ(rolled[0].count, 3);
    EXPECT_EQ(random->pending(), 0u);
}

}  // namespace
}  // namespace campz::test
