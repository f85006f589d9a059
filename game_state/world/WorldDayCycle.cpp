/*
 * Settles the camp's night: water and food are used and refilled, an empty stock or a fallen wall
 * means defeat, and a survived night counts towards the group level. CheckResourceBeforeNextDay
 * drives this through the waste, yield and wall helpers and leaves the outcome in bDefeat and
 * bLevelUp. It expects the day to have been advanced already. The forecasts of nights left and the
 * defence rates are computed from the same stocks and levels without changing them, and battle
 * experience is worked out here as well.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "game_state/data/MgrData.h"
#include "game_state/skills/MgrSkill.h"
#include "game_state/time/MgrTime.h"
#include "game_state/world/World.h"
#include "tables/group_levelup_table.h"
#include "tables/map.h"

namespace {

constexpr int32_t kYieldPerLevel = 5;
constexpr int32_t kStorePerLevel = 100;
constexpr int32_t kMaxGroupLevel = 100;
constexpr int32_t kNoNextLevel = 999'999'999;
constexpr int32_t kNeverRunsOut = -9999;
constexpr int32_t kWarningNights = 4;
constexpr int32_t kResourcePercentPerCar = 20;
constexpr const char* kExpSkill = "9903";

// The healthy survivors (no serum state) that hold the camp: their number and the sum of their levels
// and weapon levels.
struct Defenders {
    int32_t count = 0;
    int32_t levels = 0;
};

// Survivors in another serum state add neither to the count nor to the levels, though
// GetWasteWater and GetWasteFood still count what they use.
Defenders HealthyDefenders(const World& world) {
    Defenders defenders;
    for (const auto& survivor : world.listPlayer) {
        if (survivor->stateSerum == 0) {
            ++defenders.count;
            defenders.levels += survivor->playerLevel + survivor->playerWeaponLevel;
        }
    }
    return defenders;
}

float DefenderFactor(const Defenders& defenders) {
    return 1.f + 0.3f * static_cast<float>(defenders.count);
}

float FenceFactor(int32_t fenceLevel) {
    return 1.f + 0.06f * static_cast<float>(fenceLevel);
}

// Stock / net use a night, truncated; none (the stock never runs out) when the yield covers the use.
int32_t NightsLeft(int32_t stock, int32_t netUse) {
    // A net use of 0 or less returns before the division, which rules out dividing by zero. A
    // stock of 35 at 10 a night gives 3.
    return netUse < 1 ? kNeverRunsOut : stock / netUse;
}

// A stock of 39 at 10 a night lasts 3 nights and warns; 40 lasts 4 and does not.
bool RunsShort(int32_t stock, int32_t netUse) {
    return netUse > 0 && stock / netUse < kWarningNights;
}

// The stock plus the add, at most the capacity.
int32_t AddUpTo(int32_t stock, int32_t add, int32_t capacity) {
    // The sum is taken in 64 bits so it cannot overflow before the cap: 90 plus 20 with room for
    // 100 gives 100. A stock already above the capacity is cut to it, even when the add is 0.
    return static_cast<int32_t>(std::min<int64_t>(int64_t{stock} + add, capacity));
}

}  // namespace

// The level is the row index, so level 0 reads the first row. Outside the table the need is so
// large that the night counter does not reach it in play.
int32_t World::GetNeedNextLevel(int32_t level) {
    const auto& rows = group_levelup_table::Instance().Rows;
    if (level < 0 || static_cast<std::size_t>(level) >= rows.size()) {
        return kNoNextLevel;
    }
    return rows[static_cast<std::size_t>(level)]._next_level;
}

// The new need is looked up after the level is raised, and the night counter restarts at 0 with no
// surplus carried over.
void World::RaiseGroupLevel() {
    groupInfo.Level(groupInfo.Level() + 1);
    groupInfo.count_Nextlevel = 0;
    groupInfo.totalCount_Nextlevel = GetNeedNextLevel(groupInfo.Level());
}

void World::CheckResourceBeforeNextDay() {
    // Use comes off before the yield goes on: a full store of 100 with use 20 and yield 5 ends at
    // 85. The other order would lose the yield to the cap and end at 80.
    CountWater(_countWater - GetWasteWater());
    CountFood(_countFood - GetWasteFood());
    AddWater(GetAddWater());
    AddFood(GetAddFood());

    // A stock that ran out is emptied without a logged change.
    if (_countWater <= 0) {
        SetMirrored(CountWaterRp, _countWater, 0);
        bDefeat = true;
        return;
    }
    if (_countFood <= 0) {
        SetMirrored(CountFoodRp, _countFood, 0);
        bDefeat = true;
        return;
    }
    // A defeat set before this call also ends here, so the night is not counted for the group.
    if (bDefeat) {
        return;
    }
    // The battle has moved the day on already: the night is judged by the day that just ended.
    if (DefenceWallRate(CountDay() - 1) <= 0.f) {
        bDefeat = true;
        return;
    }

    groupInfo.maximumDay = std::max(groupInfo.maximumDay, CountDay());
    ++groupInfo.totalCount_Day;
    ++groupInfo.count_Nextlevel;
    if (groupInfo.count_Nextlevel >= groupInfo.totalCount_Nextlevel) {
        // At the highest level the counter is held at the need, so this branch runs again each
        // survived night without another level-up.
        if (groupInfo.Level() >= kMaxGroupLevel) {
            groupInfo.Level(kMaxGroupLevel);
            groupInfo.count_Nextlevel = groupInfo.totalCount_Nextlevel;
            bLevelUp = false;
        } else {
            RaiseGroupLevel();
            bLevelUp = true;
        }
    }
    if (MgrData* data = MgrData::Instance()) {
        data->CheckSpecialStage();
        data->SetBestWeaponType();
    }
}

void World::IncreaseSurvialDay() {
    CountDay(CountDay() + 1);
    SaveData();
}

#ifdef CAMPZ_DEBUG_OPTIONS
void World::IncreaseSurvialDayTest(int32_t _day) {
    CountDay(CountDay() + _day);
    groupInfo.totalCount_Day += _day;
    groupInfo.count_Nextlevel += _day;
    if (groupInfo.count_Nextlevel > groupInfo.totalCount_Nextlevel) {
        RaiseGroupLevel();
        bLevelUp = true;
    }
    if (MgrData* data = MgrData::Instance()) {
        data->CheckSpecialStage();
        data->SetBestWeaponType();
    }
    LoadScene("Lobby Main", true);
}
#endif

int32_t World::GetWasteWater() const {
    int32_t waste = 0;
    for (const auto& survivor : listPlayer) {
        waste += survivor->GetWasteWater();
    }
    return waste;
}

int32_t World::GetWasteFood() const {
    int32_t waste = 0;
    for (const auto& survivor : listPlayer) {
        waste += survivor->GetWasteFood();
    }
    return waste;
}

int32_t World::GetAddWater() const {
    return kYieldPerLevel * _levelWell;
}

int32_t World::GetAddFood() const {
    return kYieldPerLevel * _levelFarm;
}

void World::AddWater(int32_t _add) {
    CountWater(AddUpTo(_countWater, _add, _totalCountWater));
}

void World::AddFood(int32_t _add) {
    CountFood(AddUpTo(_countFood, _add, _totalCountFood));
}

int32_t World::GetTotalWaterInven(int32_t _level) {
    return kStorePerLevel * _level + kStorePerLevel;
}

int32_t World::GetTotalFoodInven(int32_t _level) {
    return kStorePerLevel * _level + kStorePerLevel;
}

// At store level 3 the capacity is 400, and a stock of 450 drops to 400. The capacity is set first
// because the cut reads it.
void World::SetTotalWaterInven() {
    // The cut is not a logged change.
    TotalCountWater(GetTotalWaterInven(_levelWaterInven));
    SetMirrored(CountWaterRp, _countWater, std::min(_countWater, _totalCountWater));
}

void World::SetTotalFoodInven() {
    TotalCountFood(GetTotalFoodInven(_levelFoodInven));
    SetMirrored(CountFoodRp, _countFood, std::min(_countFood, _totalCountFood));
}

int32_t World::LeftDayWater() const {
    return NightsLeft(_countWater, GetWasteWater() - GetAddWater());
}

int32_t World::LeftDayFood() const {
    return NightsLeft(_countFood, GetWasteFood() - GetAddFood());
}

bool World::CheckWarningWater() const {
    return RunsShort(_countWater, GetWasteWater() - GetAddWater());
}

bool World::CheckWarningFood() const {
    return RunsShort(_countFood, GetWasteFood() - GetAddFood());
}

// Falls with the day and rises with hold. Two defenders whose levels sum to 20, behind wall and
// fence level 0, give hold 5.2 * 1.6 = 8.32: day 6 leaves about 6 percent, and day 7 would be
// negative and returns 0. The wall factor is the level plus one, so hold stays above zero for the
// division at wall level 0.
float World::DefenceRate(int32_t day, int32_t wallFactor, float fenceFactor) const {
    const Defenders defenders = HealthyDefenders(*this);
    float hold =
        (5.f + 0.01f * static_cast<float>(defenders.levels)) * static_cast<float>(wallFactor) * fenceFactor;
    hold = DefenderFactor(defenders) * hold;
    const float rate = (1.f + (-1.3f * static_cast<float>(day)) / hold) * 100.f;
    return rate < 0.f ? 0.f : rate;
}

float World::DefenceWallRate(int32_t _day) const {
    return DefenceRate(_day, _levelDefenceWall + 1, FenceFactor(_levelFence));
}

float World::DefenceWallRate() const {
    return DefenceWallRate(CountDay());
}

float World::DefenceWallRate_NextLevelDefenceWall() const {
    return DefenceRate(CountDay(), _levelDefenceWall + 2, FenceFactor(_levelFence));
}

float World::DefenceWallRate_NextLevelFence() const {
    return DefenceRate(CountDay(), _levelDefenceWall + 1, 0.06f * static_cast<float>(_levelFence) + 2.f);
}

float World::DefenceWall_PlayerRate() const {
    const Defenders defenders = HealthyDefenders(*this);
    return DefenderFactor(defenders) * static_cast<float>(defenders.levels);
}

// The buff and map factors multiply the sum of both parts, and the fraction is dropped only at the
// end: 3 kills with a skill value of 0.5 and no rate give 3 + 4.5 = 7.5, returned as 7.
int32_t World::GetAddExp() const {
    const float kills = static_cast<float>(countEnermyKill);
    float exp = (1.f + 0.01f * static_cast<float>(groupInfo.addRate_Exp)) * kills;
    if (const MgrSkill* skills = MgrSkill::Instance()) {
        // An entry counts by its presence, whatever its values.
        const auto skill = skills->skillDatas.find(kExpSkill);
        if (skill != skills->skillDatas.end()) {
            exp = exp + (skill->second.value_01 + 1.f) * kills;
        }
    }
    // Without the timer manager no buff can run; one made here would only clear the stored buff.
    if (MgrTime* time = MgrTime::ExistingInstance(); time != nullptr && time->CheckTime_ExpBuff()) {
        exp = exp * static_cast<float>(time->effectExpBuff);
    }
    if (battleType == BattleMode_Type::SearchMode) {
        if (const MgrData* data = MgrData::Instance(); data != nullptr && data->mapIdBoss == mapID) {
            exp = 2.f * exp;
        }
        if (const mapRow* row = MgrData::GetMapData(mapID)) {
            exp = exp * (1.f + static_cast<float>(row->_gas_waste));
        }
    }
    return static_cast<int32_t>(exp);
}

int32_t World::GetAddResourceRate() const {
    return kResourcePercentPerCar * levelCar;
}
