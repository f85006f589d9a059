#pragma once

#include <cstdint>

#include "platform/text/Json.h"

namespace GameData {

// One survivor in the save: an owned one (listPlayer) or a recruit candidate (listSearchPlayer, unique id
// -1). Its list position, weapon type and skills are not kept: a load takes the type from the character
// table and rebuilds the skills.
struct PlayerData {
    int32_t uniqueID = 0;
    // Row of the character table.
    int32_t playerID = 0;
    int32_t playerTier = 0;
    int32_t playerGrade = 0;
    int32_t playerLevel = 0;
    int32_t playerWeaponLevel = 0;
    // Battle item per slot, 0 to 7; -1 empty.
    int32_t playerItemSlot01 = 0;
    int32_t playerItemSlot02 = 0;
    int32_t playerItemSlot03 = 0;
    int32_t stateSerum = 0;
    int32_t stateDispatch = 0;
    // Candidates: 1 when offered for bullets.
    int32_t stateBulletMode = 0;
    int32_t wasteFood = 0;
    int32_t wasteWater = 0;
    float weaponDamage = 0.f;
    float velkrastDamage = 0.f;
    float attackRange = 0.f;
    float attackDelay = 0.f;
    float reload = 0.f;
    float moveSpeed = 0.f;
    float moaClick = 0.f;
    float moaPress = 0.f;
    int32_t penetrationRate = 0;
    int32_t magazine = 0;
    int32_t burstNum = 0;
};
CAMPZ_JSON_RECORD(PlayerData, uniqueID, playerID, playerTier, playerGrade, playerLevel, playerWeaponLevel,
                  playerItemSlot01, playerItemSlot02, playerItemSlot03, stateSerum, stateDispatch,
                  stateBulletMode, wasteFood, wasteWater, weaponDamage, velkrastDamage, attackRange,
                  attackDelay, reload, moveSpeed, moaClick, moaPress, penetrationRate, magazine, burstNum)

}  // namespace GameData
