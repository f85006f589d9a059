/*
 * Gives the camp's building screens one set of calls for six buildings whose levels, prices and
 * timers sit behind separate members of World, MgrData and MgrTime. Level, Price, Stock, Pay and
 * Upgrade work on the building itself, while the construction calls first turn it into a timer
 * number through TimerIndex. The functions keep no state of their own and read the singletons
 * afresh on each call. Defence stands apart and splits the camp's defence rate among wall, fence
 * and survivors.
 */
#include "camp/rules/BuildingRules.h"

#include "game_state/data/MgrData.h"
#include "game_state/time/MgrTime.h"
#include "game_state/world/World.h"
#include "platform/text/NumberText.h"

namespace camp {
namespace {

// Dereferenced without a check, so the world must exist before any rule that uses it is called;
// the MgrData and MgrTime instances below carry the same condition.
World& Camp() {
    return *World::Instance();
}

// The tanks and the wall store their level from 0.
bool ShowsOneHigher(Building building) {
    return building == Building::WaterInven || building == Building::FoodInven || building == Building::Wall;
}

}  // namespace

// Returns the level as stored, which for the tanks and the wall is one below the number shown. The
// farm case leaves the switch so that every path ends in a return, a pattern the functions below
// repeat.
int32_t BuildingRules::Level(Building building) {
    const World& world = Camp();
    switch (building) {
        case Building::WaterInven:
            return world.LevelWaterInven();
        case Building::FoodInven:
            return world.LevelFoodInven();
        case Building::Wall:
            return world.LevelDefenceWall();
        case Building::Fence:
            return world.LevelFence();
        case Building::Well:
            return world.LevelWell();
        case Building::Farm:
            break;
    }
    return world.LevelFarm();
}

// These numbers pick the matching bBuilding, GetPrice_Building, LevelUp_Building and StartBuilding
// members of MgrTime. The switches on them below must agree with this table, or one building would
// run another's timer. The fence is 6, which those switches reach through their default.
int32_t BuildingRules::TimerIndex(Building building) {
    switch (building) {
        case Building::WaterInven:
            return 1;
        case Building::FoodInven:
            return 2;
        case Building::Well:
            return 3;
        case Building::Farm:
            return 4;
        case Building::Wall:
            return 5;
        case Building::Fence:
            break;
    }
    return 6;
}

int32_t BuildingRules::TopLevel(Building building) {
    return MgrTime::TopLevel(TimerIndex(building));
}

std::string BuildingRules::LevelText(Building building) {
    // A wall stored at 0 reads "Lv.1", while a well stored at 3 reads "Lv.3".
    return "Lv." + std::to_string(Level(building) + (ShowsOneHigher(building) ? 1 : 0));
}

int32_t BuildingRules::Price(Building building) {
    const MgrData& data = *MgrData::Instance();
    switch (building) {
        case Building::WaterInven:
            return data.GetPrice_WaterInven();
        case Building::FoodInven:
            return data.GetPrice_FoodInven();
        case Building::Wall:
            return data.GetPrice_DefenceWall();
        case Building::Fence:
            return data.GetPrice_Fence();
        case Building::Well:
            return data.GetPrice_Well();
        case Building::Farm:
            break;
    }
    return data.GetPrice_Farm();
}

int32_t BuildingRules::Stock(Building building) {
    // Must choose the currency by the same test as Pay, or a purchase would be checked against one
    // stock and taken from the other.
    return PaidWithFence(building) ? Camp().CountFence() : Camp().CountWood();
}

// Subtracts the price without looking at the stock, so the caller has to compare Stock with Price
// beforehand.
void BuildingRules::Pay(Building building, int32_t price) {
    World& world = Camp();
    if (PaidWithFence(building)) {
        world.CountFence(world.CountFence() - price);
    } else {
        world.CountWood(world.CountWood() - price);
    }
}

// Only forwards to the world's upgrade. The top level, a running construction and the cost are not
// looked at here; CanUpgradeDirectly tests those and Pay takes the cost.
void BuildingRules::Upgrade(Building building) {
    World& world = Camp();
    switch (building) {
        case Building::WaterInven:
            world.UpgradeWaterInven();
            return;
        case Building::FoodInven:
            world.UpgradeFoodInven();
            return;
        case Building::Wall:
            world.UpgradeDefenceWall();
            return;
        case Building::Fence:
            world.UpgradeFence();
            return;
        case Building::Well:
            world.UpgradeWell();
            return;
        case Building::Farm:
            world.UpgradeFarm();
            return;
    }
}

bool BuildingRules::Constructing(Building building) {
    const MgrTime& time = *MgrTime::Instance();
    switch (TimerIndex(building)) {
        case 1:
            return time.bBuilding01;
        case 2:
            return time.bBuilding02;
        case 3:
            return time.bBuilding03;
        case 4:
            return time.bBuilding04;
        case 5:
            return time.bBuilding05;
        default:
            return time.bBuilding06;
    }
}

int32_t BuildingRules::FinishPrice(Building building) {
    const MgrTime& time = *MgrTime::Instance();
    switch (TimerIndex(building)) {
        case 1:
            return time.GetPrice_Building01();
        case 2:
            return time.GetPrice_Building02();
        case 3:
            return time.GetPrice_Building03();
        case 4:
            return time.GetPrice_Building04();
        case 5:
            return time.GetPrice_Building05();
        default:
            return time.GetPrice_Building06();
    }
}

// Completes through the time manager rather than through Upgrade, so it concerns the building's
// timer and not a direct purchase. It does not ask Constructing first.
void BuildingRules::Finish(Building building) {
    MgrTime& time = *MgrTime::Instance();
    switch (TimerIndex(building)) {
        case 1:
            return time.LevelUp_Building01();
        case 2:
            return time.LevelUp_Building02();
        case 3:
            return time.LevelUp_Building03();
        case 4:
            return time.LevelUp_Building04();
        case 5:
            return time.LevelUp_Building05();
        default:
            return time.LevelUp_Building06();
    }
}

void BuildingRules::StartConstruction(Building building) {
    MgrTime& time = *MgrTime::Instance();
    // Passes on the stored level, without the extra one LevelText adds: a wall shown as "Lv.3"
    // starts its construction with 2.
    const int32_t level = Level(building);
    switch (TimerIndex(building)) {
        case 1:
            return time.StartBuilding01(level);
        case 2:
            return time.StartBuilding02(level);
        case 3:
            return time.StartBuilding03(level);
        case 4:
            return time.StartBuilding04(level);
        case 5:
            return time.StartBuilding05(level);
        default:
            return time.StartBuilding06(level);
    }
}

std::string_view BuildingRules::EventCategory(Building building) {
    switch (building) {
        case Building::WaterInven:
            return "water_tank";
        case Building::Farm:
            return "farm";
        case Building::Wall:
            return "defence_wall";
        case Building::Fence:
            return "fence";
        default:
            return {};
    }
}

bool BuildingRules::CanUpgradeDirectly(Building building) {
    // The tests run left to right and stop at the first failure, so no price is asked for a
    // building already at its top level. A stock exactly equal to the price is enough.
    return !AtTop(building) && !Constructing(building) && Stock(building) >= Price(building);
}

// The form depends on what the building does: the tanks show amount and capacity, the wall its
// rate as a percentage, and the others the bonus they add.
std::string BuildingRules::GaugeText(Building building) {
    const World& world = Camp();
    switch (building) {
        case Building::WaterInven:
            return std::to_string(world.CountWater()) + "/" + std::to_string(world.TotalCountWater());
        case Building::FoodInven:
            return std::to_string(world.CountFood()) + "/" + std::to_string(world.TotalCountFood());
        case Building::Wall:
            return platform::NumberText::Format(world.DefenceWallRate(), platform::NumberText::Pattern::N2) +
                   "%";
        case Building::Fence:
            // Each fence level counts for 6 points, so level 4 reads "+24%".
            return "+" + std::to_string(6 * world.LevelFence()) + "%";
        case Building::Well:
            return "+" + std::to_string(world.GetAddWater());
        case Building::Farm:
            break;
    }
    return "+" + std::to_string(world.GetAddFood());
}

int32_t BuildingRules::LeftDays(Building building) {
    // Every building except the food store gets the water figure.
    return building == Building::FoodInven ? Camp().LeftDayFood() : Camp().LeftDayWater();
}

std::string_view BuildingRules::UpgradeToastTerm(Building building) {
    switch (building) {
        case Building::WaterInven:
            return "물탱크가 업그레이드 되었습니다.";
        case Building::FoodInven:
            return "식량창고가 업그레이드 되었습니다.";
        case Building::Wall:
            return "방어벽이 업그레이드 되었습니다.";
        case Building::Fence:
            return "철조망이 업그레이드 되었습니다.";
        case Building::Well:
            return "우물이 업그레이드 되었습니다.";
        case Building::Farm:
            break;
    }
    return "농장이 업그레이드 되었습니다.";
}

// Divides the defence rate in proportion to weights: 100 per wall level, 10 per fence level and
// the survivors' own rate as it is. With wall 2, fence 5 and survivors 50 the sum is 200 + 50 + 50
// = 300, so a rate of 60 splits into 40, 10 and 10. The three parts add up to the rate again,
// apart from float rounding.
DefenceShares BuildingRules::Defence() {
    const World& world = Camp();
    const float rate = world.DefenceWallRate();
    const auto wall = static_cast<float>(world.LevelDefenceWall());
    const auto fence = static_cast<float>(world.LevelFence());
    const float player = world.DefenceWall_PlayerRate();
    DefenceShares shares;
    shares.rate = rate;
    const float sum = 100.f * wall + 10.f * fence + player;
    // With no wall, fence or survivor share the divisions would be 0 / 0 and give NaN, so the
    // three shares then keep their initial values.
    if (sum != 0.f) {
        shares.wall = rate * 100.f * wall / sum;
        shares.fence = rate * 10.f * fence / sum;
        shares.player = rate * player / sum;
    }
    // One level more keeps each sum above 0.
    shares.wallNext = world.DefenceWallRate_NextLevelDefenceWall() * 100.f * (wall + 1.f) /
                      (player + 10.f * fence + 100.f * (wall + 1.f));
    // The raised level stands in both the weight and the sum, and the rate is the one the world
    // gives for that next level. In the example above, a next rate of 62 yields 62 * 60 / (50 +
    // 200 + 60) = 12 for the fence.
    shares.fenceNext = world.DefenceWallRate_NextLevelFence() * 10.f * (fence + 1.f) /
                       (player + 100.f * wall + 10.f * (fence + 1.f));
    return shares;
}

}  // namespace camp
