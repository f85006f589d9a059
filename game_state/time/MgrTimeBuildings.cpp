/*
 * Runs the construction timers of the camp buildings, each made of a running flag and an end time
 * that live in fields and are mirrored in the preferences. An index from 1 to 6 picks the fields,
 * the keys, the top level and the World calls, so one set of private methods serves all the
 * numbered families of the header. StartBuilding writes flag and end, SetData_Building reads them
 * back at start-up, and LevelUp_Building clears both before it raises the building. The prices to
 * finish early are worked out here from the seconds left.
 */
#include <cmath>
#include <limits>
#include <string>

#include "game_state/screens/ICtrLobbyMapImage.h"
#include "game_state/screens/IMgrNewItems.h"
#include "game_state/time/MgrTime.h"
#include "game_state/util/Prefs2.h"
#include "game_state/util/StoredDate.h"
#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/time/Time.h"

namespace {

// Also the price when the timer has no end, has run out, or has a time that is not a number.
constexpr int32_t kMinPrice = 10;

// "bBuilding0N" and "startTime_Building0N".
std::string FlagKey(int32_t index) {
    // Saved constructions are found by these exact names, so changing the pattern would lose the
    // ones already stored. The fixed "0" fits one-digit indexes.
    return "bBuilding0" + std::to_string(index);
}
std::string EndKey(int32_t index) {
    return "startTime_Building0" + std::to_string(index);
}

// The well, the farm and the fence take longer: their level counts 1.92 times.
bool IsSlowBuilding(int32_t index) {
    return index == 3 || index == 4 || index == 6;
}

int32_t LevelOf(const World& world, int32_t index) {
    switch (index) {
        case 1:
            return world.LevelWaterInven();
        case 2:
            return world.LevelFoodInven();
        case 3:
            return world.LevelWell();
        case 4:
            return world.LevelFarm();
        case 5:
            return world.LevelDefenceWall();
        default:
            return world.LevelFence();
    }
}

void Upgrade(World& world, int32_t index) {
    switch (index) {
        case 1:
            world.UpgradeWaterInven();
            break;
        case 2:
            world.UpgradeFoodInven();
            break;
        case 3:
            world.UpgradeWell();
            break;
        case 4:
            world.UpgradeFarm();
            break;
        case 5:
            world.UpgradeDefenceWall();
            break;
        default:
            world.UpgradeFence();
            break;
    }
}

}  // namespace

// The result holds references to the fields themselves, so callers change this object's state
// through it even when their copy is declared const. Index 6 takes the default branch, as in the
// other switches here.
MgrTime::Construction MgrTime::ConstructionOf(int32_t index) {
    switch (index) {
        case 1:
            return {bBuilding01, startTime_Building01};
        case 2:
            return {bBuilding02, startTime_Building02};
        case 3:
            return {bBuilding03, startTime_Building03};
        case 4:
            return {bBuilding04, startTime_Building04};
        case 5:
            return {bBuilding05, startTime_Building05};
        default:
            return {bBuilding06, startTime_Building06};
    }
}

const std::optional<platform::DateTime>& MgrTime::EndOf(int32_t index) const {
    switch (index) {
        case 1:
            return startTime_Building01;
        case 2:
            return startTime_Building02;
        case 3:
            return startTime_Building03;
        case 4:
            return startTime_Building04;
        case 5:
            return startTime_Building05;
        default:
            return startTime_Building06;
    }
}

int32_t MgrTime::TopLevel(int32_t index) {
    switch (index) {
        case 1:
        case 2:
            return 99;
        case 3:
        case 4:
            return 60;
        case 5:
            return 49;
        default:
            return 30;
    }
}

// The time grows a little faster than the square of the level. At level 1 a normal building takes
// 15 * 1 + 5 = 20 s, while a slow one has x = 1.92 and takes about 84 s; a normal one at level 10
// takes about 5327 s, roughly an hour and a half.
double MgrTime::GetTotalTime_Building(int32_t index, int32_t level) {
    const float x = IsSlowBuilding(index) ? 1.92f * static_cast<float>(level) : static_cast<float>(level);
    return 15.f * std::pow(x, 2.55f) + 5.f;
}

void MgrTime::StartBuilding(int32_t index, int32_t level) {
    const Construction construction = ConstructionOf(index);
    construction.running = true;
    // Flag and end must be stored together: the reload ignores an end whose flag is false and
    // stops a construction whose flag has no end.
    Prefs2::SetBool(FlagKey(index), true);
    construction.end = platform::Time::Now().AddSeconds(GetTotalTime_Building(index, level));
    StoredDate::SetLocal(EndKey(index), construction.end);
    if (ICtrLobbyMapImage* map = ICtrLobbyMapImage::slot.get()) {
        // The map counts the buildings from 0, so building 1 is its timer 0.
        map->StartTimer(index - 1);
    }
}

bool MgrTime::CheckEnableTimer_Building(int32_t index) const {
    return IsAhead(EndOf(index));
}

int32_t MgrTime::GetPrice_Building(int32_t index) const {
    const std::optional<platform::DateTime>& end = EndOf(index);
    // A missing end is priced as 0 s left and an end in the past as a negative time; both come out
    // at the minimum.
    return GetPrice(end ? (*end - platform::Time::Now()).TotalSeconds() : 0.0);
}

int32_t MgrTime::GetPrice(double _leftTime) {
    const float t = static_cast<float>(_leftTime);
    // Tested first, because NaN fails every comparison below and would reach the integer cast,
    // which is undefined for it.
    if (std::isnan(t)) {
        return kMinPrice;
    }
    float s = 0.f;
    // Each later band starts from the price reached at the end of the one before. One hour costs
    // 0.02 * 3600 = 72, five hours 216 + 0.007 * 7200 = 266.4, cut to 266, and twenty hours 392 +
    // 0.002 * 36000 = 464.
    if (t < 10800.f) {
        s = 0.02f * t;
    } else if (t < 36000.f) {
        s = 216.f + 0.007f * (t - 10800.f);
    } else {
        s = 392.f + 0.002f * (t - 36000.f);
    }
    if (std::isinf(s)) {
        return kMinPrice;
    }
    // A time so long that its price leaves the integers costs the most there is, not the least.
    if (s >= static_cast<float>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    // The largest int32_t rounds up to 2147483648 as a float, so the test above leaves only values
    // that this cast can hold.
    const int32_t price = static_cast<int32_t>(s);
    return price <= 9 ? kMinPrice : price;
}

void MgrTime::LevelUp_Building(int32_t index) {
    const Construction construction = ConstructionOf(index);
    construction.running = false;
    construction.end.reset();
    // The stored timer is cleared even when the building is at its top level and no upgrade
    // follows, so the same construction is not completed again at the next start.
    Prefs2::SetBool(FlagKey(index), false);
    StoredDate::SetLocal(EndKey(index), std::nullopt);
    World& world = *World::Instance();
    if (LevelOf(world, index) < TopLevel(index)) {
        Upgrade(world, index);
    }
    if (ICtrLobbyMapImage* map = ICtrLobbyMapImage::slot.get()) {
        map->SetLevelUp(index - 1);
    }
    // Comes last, so the badges are checked against the new level and the stopped timer.
    RefreshBuildingBadges();
}

void MgrTime::SetData_Building(int32_t index) {
    const Construction construction = ConstructionOf(index);
    construction.running = Prefs2::GetBool(FlagKey(index));
    // The flag alone decides: without it the stored end is not even read.
    if (!construction.running) {
        return;
    }
    const std::optional<platform::DateTime> end = StoredDate::GetLocal(EndKey(index));
    if (!end) {
        // A construction without an end would block the building's upgrades for good.
        platform::Log::Warning("[MgrTime] construction " + std::to_string(index) +
                               " had no end and is stopped");
        construction.running = false;
        Prefs2::SetBool(FlagKey(index), false);
        return;
    }
    construction.end = end;
    if (!IsAhead(end)) {
        LevelUp_Building(index);
    }
}

void MgrTime::RefreshBuildingBadges() {
    if (IMgrNewItems* badges = IMgrNewItems::slot.get()) {
        badges->Check_UpgradeBuilding();
    }
}
