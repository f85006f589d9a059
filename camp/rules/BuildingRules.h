#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/math/Color.h"

namespace camp {

// The camp's six buildings, in the order of the camp tab's rows.
enum class Building { WaterInven, FoodInven, Wall, Fence, Well, Farm };

inline constexpr std::array<Building, 6> kBuildings = {Building::WaterInven, Building::FoodInven,
                                                       Building::Wall,       Building::Fence,
                                                       Building::Well,       Building::Farm};

// How today's defence rate splits between the wall, the fence and the survivors, in percent, with the
// wall's and the fence's share one level higher.
struct DefenceShares {
    float rate = 0.f;
    float wall = 0.f;
    float fence = 0.f;
    float player = 0.f;
    float wallNext = 0.f;
    float fenceNext = 0.f;
};

// What the camp's screens show and allow of a building, read from World, MgrData (prices) and MgrTime
// (constructions). The tanks and the wall keep 0-based levels and show one higher; the fence is paid in
// barbed wire, the others in wood.
class BuildingRules {
public:
    static constexpr int32_t kCovered = -9999;
    static constexpr platform::Color kWarningRed{1.f, 62.f / 255.f, 44.f / 255.f};
    static constexpr platform::Color kGoodGreen{122.f / 255.f, 223.f / 255.f, 90.f / 255.f};
    static constexpr float kWallDanger = 30.f;

    static int32_t Level(Building building);
    static int32_t TopLevel(Building building);
    static bool AtTop(Building building) { return Level(building) >= TopLevel(building); }
    // The level as the screens write it: "Lv." and the shown level.
    static std::string LevelText(Building building);
    // MgrTime's number of the building's construction (01 water tank … 06 fence).
    static int32_t TimerIndex(Building building);
    static bool PaidWithFence(Building building) { return building == Building::Fence; }

    // The price of the next level, from MgrData.
    static int32_t Price(Building building);
    // The material the building is paid with, in stock.
    static int32_t Stock(Building building);
    // The stock less the price, through World's setter (mirrored and logged).
    static void Pay(Building building, int32_t price);
    // World's upgrade of the building: one level, its mission, a save.
    static void Upgrade(Building building);

    // A construction of the building runs (MgrTime's flag).
    static bool Constructing(Building building);
    // A direct upgrade from the camp tab: below the top, paid in full, and no construction running.
    static bool CanUpgradeDirectly(Building building);

    // The bullets that finish the running construction now (MgrTime).
    static int32_t FinishPrice(Building building);
    // MgrTime's completion of the construction: it stops and the building rises.
    static void Finish(Building building);
    // MgrTime's construction from the current level.
    static void StartConstruction(Building building);
    // The category of "facility_upgrade" logged when a construction starts; empty for none.
    static std::string_view EventCategory(Building building);

    // The camp row's gauge: stock over capacity, the defence rate, the fence's bonus or the daily yield.
    static std::string GaugeText(Building building);
    // Whole days the tank's stock lasts, kCovered when the yield covers the use (tanks only).
    static int32_t LeftDays(Building building);
    // The camp row warns of 1 to 3 days left; 0 days and a covered use do not.
    static bool RowWarnsOfDays(int32_t days) { return days >= 1 && days <= 3; }
    // The wall row warns at 30 % or less.
    static bool WallInDanger(float rate) { return rate <= kWallDanger; }
    // The toast term after a direct upgrade.
    static std::string_view UpgradeToastTerm(Building building);

    // Today's rate split by the three weights (wall 100 per level, fence 10 per level, the survivors'
    // weight); every share 0 when the weights sum to 0.
    static DefenceShares Defence();
};

}  // namespace camp
