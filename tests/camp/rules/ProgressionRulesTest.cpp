/*
 * Checks the costs and limits of raising survivors and weapons: level prices in bands of 25, the
 * level cap, and promotion with its materials. The fixture supplies the tables and a world whose
 * material counters the rules read and change, so the steps of the promotion test depend on the
 * stocks left by the steps before them.
 */
#include "camp/rules/ProgressionRules.h"

#include <gtest/gtest.h>

#include <vector>

#include "camp/widgets/CtrUpgradeItemUI.h"
#include "tests/support/CampFixture.h"

namespace {

using camp::ProgressionRules;
using camp::RecipeMaterial;
using campz::test::CampFixture;
using R = ProgressionRules;

class ProgressionRulesTest : public CampFixture {};

// One level with its three expected prices, for the survivor card, the survivor list and the
// weapon. Card and list are not interchangeable: at level 24 they are 240 and 2363.
struct PriceCase {
    int level;
    int card, list, weapon;
};

TEST_F(ProgressionRulesTest, PricesOnBothSidesOfEachBandInSinglePrecision) {
    // The card values fit ten times the level, raised by a tenth for each full band: 50 gives 500
    // x 1.21 = 605. The list values apply the tenth for each level within the band instead, so 26
    // gives 260 x 1.1 = 286 and 50 falls back to 500. Fractions are cut.
    const std::vector<PriceCase> cases = {
        {1, 10, 11, 10},      {24, 240, 2363, 240}, {25, 275, 250, 250},  {26, 286, 286, 260},
        {49, 539, 4826, 490}, {50, 605, 500, 500},  {70, 847, 4709, 710}, {100, 1464, 1000, 1010},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(R::PlayerLevelPrice(c.level), c.card);
        EXPECT_EQ(R::ListPlayerLevelPrice(c.level), c.list);
        EXPECT_EQ(R::WeaponLevelPrice(c.level), c.weapon);
    }
}

TEST_F(ProgressionRulesTest, TheCapAllowsOneStepPastItAndTheBonusStepEndsEachBand) {
    // The cap is inclusive: a survivor at level 501 may still take the step to 502, and only then
    // is refused.
    EXPECT_TRUE(R::MayLevel(501, 501));
    EXPECT_FALSE(R::MayLevel(502, 501));
    for (int level : {24, 49, 74, 499}) {
        EXPECT_TRUE(R::IsBonusStep(level)) << level;
    }
    for (int level : {1, 23, 25, 50}) {
        EXPECT_FALSE(R::IsBonusStep(level)) << level;
    }
    // Progress restarts in each band: level 30 is 5 of 25 steps in, and 50 opens a new band at
    // zero.
    EXPECT_FLOAT_EQ(R::BandProgress(30), 0.2f);
    EXPECT_FLOAT_EQ(R::BandProgress(50), 0.f);
    EXPECT_EQ(R::BonusDamagePercent(1), 5);
    EXPECT_EQ(R::BonusDamagePercent(3), 15);
}

TEST_F(ProgressionRulesTest, PromotionCostRecipeAndStocks) {
    EXPECT_EQ(R::PromotionCost(3, 0), 300);
    EXPECT_EQ(R::PromotionCost(3, R::kTutorialFreeStep), 0);
    EXPECT_EQ(R::PromotionCost(5, R::kTutorialPromotionStep), 500);

    const auto recipe = R::Recipe(1, 0, 0);
    ASSERT_TRUE(recipe.has_value());
    std::vector<std::pair<int, int>> pairs;
    for (const RecipeMaterial& m : *recipe) {
        pairs.emplace_back(m.id, m.count);
    }
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{401, 5}, {201, 3}, {204, 3}, {208, 3}}));
    EXPECT_FALSE(R::Recipe(1, 4, 0).has_value());

    // Each material id reaches its own counter, and only it.
    World& w = world();
    // The const pointer type selects the reading form of each counter. Checking through these
    // getters as well as through Stock catches two ids that are crossed in both Take and Stock.
    const std::vector<std::pair<int, int32_t (World::*)() const>> counters = {
        {201, &World::CountArmor},         {202, &World::CountBomb},
        {203, &World::CountKnife},         {204, &World::CountCan},
        {205, &World::CountCompensator},   {206, &World::CountMagazine},
        {207, &World::CountScope},         {208, &World::CountGrip},
        {401, &World::CountUpgradeItem01}, {402, &World::CountUpgradeItem02},
        {403, &World::CountUpgradeItem03},
    };
    for (const auto& [id, get] : counters) {
        SCOPED_TRACE(id);
        // Taking the whole stock brings the counter to zero whatever the fixture set. A negative
        // amount adds, so -7 leaves 7, and the loop ends with each of these counters empty again.
        R::Take(w, id, R::Stock(w, id));
        ASSERT_EQ((w.*get)(), 0);
        R::Take(w, id, -7);
        EXPECT_EQ((w.*get)(), 7);
        EXPECT_EQ(R::Stock(w, id), 7);
        R::Take(w, id, 7);
        EXPECT_EQ(R::Stock(w, id), 0);
    }
    // An id outside the list is ignored: the stock reads zero and the battle book counter is not
    // touched.
    R::Take(w, 301, -5);
    EXPECT_EQ(R::Stock(w, 301), 0);
    EXPECT_EQ(w.CountBattleBook(), 0);

    // The loop above left the stocks empty, so after these two only half of the four materials are
    // covered. Covers needs all of them and turns true at exactly the required counts.
    R::Take(w, 401, -5);
    R::Take(w, 201, -3);
    EXPECT_FALSE(R::Covers(w, *recipe));
    R::Take(w, 204, -3);
    R::Take(w, 208, -3);
    EXPECT_TRUE(R::Covers(w, *recipe));
}

TEST_F(ProgressionRulesTest, MaterialIconsPickTheirPicture) {
    // The 200s map to the id less 198 and the 400s to the id less 401. Ids without a picture of
    // their own fall back to 0, the picture of 401.
    const std::vector<std::pair<int, int>> cases = {{201, 3}, {205, 7}, {208, 10}, {401, 0},
                                                    {402, 1}, {403, 2}, {301, 0},  {-1, 0}};
    for (const auto& [id, picture] : cases) {
        EXPECT_EQ(CtrUpgradeItemUI::PictureOf(id), picture) << id;
    }
}

}  // namespace
