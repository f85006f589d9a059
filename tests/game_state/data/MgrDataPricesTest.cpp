/*
 * Checks the upgrade and purchase prices as a table: each row names a setter on the world, a price
 * method of MgrData, a level and the expected price. One loop sets the level, asks for the price
 * and puts the level back. The expected numbers are exact integers from single-precision curves,
 * so computing them in double or in another order could shift a price by one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "game_state/data/MgrData.h"
#include "tests/game_state/GameStateFixture.h"

namespace {

using Prices = campz::test::GameStateFixture;

TEST_F(Prices, EachPriceFollowsItsCurveInSinglePrecision) {
    using Setter = std::function<void(World&, int32_t)>;
    using Price = int32_t (MgrData::*)() const;
    struct Case {
        const char* name;
        // Differs from row to row because each price reads its own level from the world.
        Setter set;
        // A pointer to a const member function, so one loop can call any of the price methods.
        Price price;
        int32_t value;
        int32_t expected;
    };
    // The setters used by several rows have names; those needed once are written in the row
    // itself.
    const Setter farm = [](World& w, int32_t v) { w.LevelFarm(v); };
    const Setter well = [](World& w, int32_t v) { w.LevelWell(v); };
    const Setter food = [](World& w, int32_t v) { w.LevelFoodInven(v); };
    const Setter water = [](World& w, int32_t v) { w.LevelWaterInven(v); };
    const Setter wall = [](World& w, int32_t v) { w.LevelDefenceWall(v); };
    const Setter fence = [](World& w, int32_t v) { w.LevelFence(v); };
    // The expected price once a curve leaves the 32-bit range: the lowest int32 value, neither the
    // highest nor a wrapped number.
    constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
    const Case cases[] = {
        {"farm 0", farm, &MgrData::GetPrice_Farm, 0, 10},
        {"farm 1", farm, &MgrData::GetPrice_Farm, 1, 66},
        {"farm 59", farm, &MgrData::GetPrice_Farm, 59, 51880},
        {"farm past the 32-bit range", farm, &MgrData::GetPrice_Farm, std::numeric_limits<int32_t>::max(),
         kLowest},
        {"well 2", well, &MgrData::GetPrice_Well, 2, 155},
        {"well 10", well, &MgrData::GetPrice_Well, 10, 1988},
        {"food store 1", food, &MgrData::GetPrice_FoodInven, 1, 47},
        {"food store 98", food, &MgrData::GetPrice_FoodInven, 98, 19691},
        {"water tank 10", water, &MgrData::GetPrice_WaterInven, 10, 720},
        {"water tank 29", water, &MgrData::GetPrice_WaterInven, 29, 3277},
        {"wall 1", wall, &MgrData::GetPrice_DefenceWall, 1, 60},
        {"wall 48", wall, &MgrData::GetPrice_DefenceWall, 48, 22039},
        {"fence 0", fence, &MgrData::GetPrice_Fence, 0, 10},
        {"fence 1", fence, &MgrData::GetPrice_Fence, 1, 20},
        {"fence 10", fence, &MgrData::GetPrice_Fence, 10, 330},
        {"fence 29", fence, &MgrData::GetPrice_Fence, 29, 1920},
        {"fence past the 32-bit range", fence, &MgrData::GetPrice_Fence, 1'000'000'000, kLowest},
        {"food search 0", [](World& w, int32_t v) { w.LevelFindFood(v); }, &MgrData::GetPrice_FindFood, 0, 5},
        {"water search 4", [](World& w, int32_t v) { w.LevelFindWater(v); }, &MgrData::GetPrice_FindWater, 4,
         25},
        {"wood search 2", [](World& w, int32_t v) { w.LevelFindWood(v); }, &MgrData::GetPrice_FindWood, 2,
         21},
        {"parts search 3", [](World& w, int32_t v) { w.LevelFindParts(v); }, &MgrData::GetPrice_FindParts, 3,
         40},
        {"199 battle books", [](World& w, int32_t v) { w.CountBattleBook(v); }, &MgrData::GetPrice_BattleBook,
         199, 1000},
    };
    const MgrData& data = *MgrData::Instance();
    for (const Case& c : cases) {
        c.set(world(), c.value);
        // The inner parentheses are needed, since the call would otherwise bind before the member
        // pointer is applied.
        EXPECT_EQ((data.*c.price)(), c.expected) << c.name;
        // Back to 0, so that a level as extreme as the farm's highest does not stay in the world
        // for the next row.
        c.set(world(), 0);
    }
}

}  // namespace
