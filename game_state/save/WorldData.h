#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game_state/save/ArcadeData.h"
#include "game_state/save/PlayerData.h"
#include "game_state/save/PlayerGroupData.h"
#include "platform/text/Json.h"

namespace GameData {

// The world section ("worldData"): World's saved values under their own names. The capacities are not
// kept (a load recomputes them from the building levels), nor the battle context, the lobby flags or the
// sound and push settings.
struct WorldData {
    int32_t countDay = 0;
    // Position of the fielded survivor in listPlayer.
    int32_t indexPlayer = 0;
    int32_t totalCountPlayerSlot = 0;
    int32_t indexFavoriteWeapon = 0;
    int32_t exp = 0;
    int32_t pointVip = 0;
    std::optional<PlayerGroupData> groupInfo;
    std::optional<ArcadeData> arcadeInfo;
    std::optional<std::vector<PlayerData>> listPlayer;
    std::optional<std::vector<PlayerData>> listSearchPlayer;
    // The twelve currencies.
    int32_t countBullet = 0;
    int32_t countCap = 0;
    int32_t countFood = 0;
    int32_t countWater = 0;
    int32_t countWood = 0;
    int32_t countFuel = 0;
    int32_t countParts = 0;
    int32_t countSerum = 0;
    int32_t countFence = 0;
    int32_t countUpgradeItem01 = 0;
    int32_t countUpgradeItem02 = 0;
    int32_t countUpgradeItem03 = 0;
    // Camp buildings.
    int32_t levelFoodInven = 0;
    int32_t levelWaterInven = 0;
    int32_t levelDefenceWall = 0;
    int32_t levelFence = 0;
    int32_t levelWell = 0;
    int32_t levelFarm = 0;
    // Battle-item upgrades.
    int32_t levelArmor = 0;
    int32_t levelBomb = 0;
    int32_t levelKnife = 0;
    int32_t levelCan = 0;
    int32_t levelGrip = 0;
    int32_t levelMagazine = 0;
    int32_t levelScope = 0;
    int32_t levelCompensator = 0;
    // Upgrade shop.
    int32_t levelBestWeapon = 0;
    int32_t levelBrain = 0;
    int32_t levelCar = 0;
    // Search yields.
    int32_t levelFindFood = 0;
    int32_t levelFindWater = 0;
    int32_t levelFindWood = 0;
    int32_t levelFindParts = 0;
    // Battle-item stocks.
    int32_t countArmor = 0;
    int32_t countBomb = 0;
    int32_t countKnife = 0;
    int32_t countCan = 0;
    int32_t countGrip = 0;
    int32_t countMagazine = 0;
    int32_t countScope = 0;
    int32_t countCompensator = 0;
    int32_t countBattleBook = 0;
};
CAMPZ_JSON_RECORD(WorldData, countDay, indexPlayer, totalCountPlayerSlot, indexFavoriteWeapon, exp, pointVip,
                  groupInfo, arcadeInfo, listPlayer, listSearchPlayer, countBullet, countCap, countFood,
                  countWater, countWood, countFuel, countParts, countSerum, countFence, countUpgradeItem01,
                  countUpgradeItem02, countUpgradeItem03, levelFoodInven, levelWaterInven, levelDefenceWall,
                  levelFence, levelWell, levelFarm, levelArmor, levelBomb, levelKnife, levelCan, levelGrip,
                  levelMagazine, levelScope, levelCompensator, levelBestWeapon, levelBrain, levelCar,
                  levelFindFood, levelFindWater, levelFindWood, levelFindParts, countArmor, countBomb,
                  countKnife, countCan, countGrip, countMagazine, countScope, countCompensator,
                  countBattleBook)

}  // namespace GameData
