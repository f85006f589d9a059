#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game_state/records/PlayerSkillInfo.h"

class characterRow;
class weaponRow;

// One survivor, owned or a recruit candidate: identity, grade and levels, the weapon stats rolled at
// recruitment, the nightly upkeep, item slots, serum and dispatch states and its skills. It carries the
// survivor rules: damage, level cap, upkeep after the grade reduction, the experience curves, the rolls
// and the promotion. Every value is single precision where the record holds a float.
//
// Rolls and skills read the survivor's character row: callers keep playerID to an id of that table
// (World checks the ids it is given); a record with another id rolls nothing and has no skills.
class PlayerInfo {
public:
    // The survivor's damage in battle: weapon and survivor levels, a doubling every 25 of either, the
    // group's bonus and the grade factor.
    float GetPlayerDamage() const;
    std::string GetPlayerDamageString() const;
    // The short text of a number: whole with "," between thousands below 10 000, else one decimal and a
    // suffix ("12.3K", "4.0M", … "g"); empty from 1e36 on, and for a number that is not finite. Written
    // the same in every locale.
    static std::string CheckString(double _num);
    // This survivor's share of the group's damage bonus.
    float GetAddDmgRate() const;
    // 100, 200 or 300 for grade 2, 3 or 4; else 0.
    int32_t GetAddPartRate() const;
    int32_t GetPlayerMaxLevel() const;
    // Upkeep per night after the grade reduction; at least 1.
    int32_t GetWasteFood() const;
    int32_t GetWasteWater() const;
    static int32_t GetNeedLevepUpExp(int32_t _level);
    static int32_t GetNeedWeaponLevepUpExp(int32_t _level);

    // A new survivor's upkeep and weapon stats, rolled from its character and weapon rows.
    void SetRandomValue();
    // At the first promotion: the stats rolled again from the promoted weapon row, keeping the better.
    void SetRandomValue_Upgrade();
    // A roll from _min to _max where each value weighs as much as it is; 0 for a reversed range.
    static int32_t GetWasteRangeValue(int32_t _min, int32_t _max);
    // listSkills from the char_skill rows of the survivor, with the promoted values from grade 1.
    void SetSkillList();
    // One grade up (at most 4), counted for the achievement and saved; the first promotion re-rolls the
    // stats on the promoted weapon and switches the skills to their promoted values.
    void SetPlayerUpgrade();
    // One level up, reported to the achievement; no cap, no cost and no save (the screens see to those).
    void AddPlayerLevel();
    void AddPlayerWeaponLevel();

    // The character row of a survivor id; null, after one error line, for an id that is not a row.
    static const characterRow* CharacterRow(int32_t playerID);
    // The weapon row the survivor's stats are rolled from: "Weapon_<weapon id>" at grade 0, the promoted
    // "Weapon_<weapon id>_Upgrade" from grade 1; null for an unknown survivor or row.
    const weaponRow* WeaponRow() const;

    // Position in World::listPlayer, kept equal to it by the list operations. Not saved.
    int32_t index = 0;
    // Identity of an owned survivor; candidates keep -1.
    int32_t uniqueID = -1;
    // Row of the character table.
    int32_t playerID = 0;
    int32_t playerTier = 1;
    // 0 to 4.
    int32_t playerGrade = 0;
    int32_t playerLevel = 1;
    int32_t playerWeaponLevel = 1;
    // Base upkeep per night, rolled at recruitment.
    int32_t wasteFood = 1;
    int32_t wasteWater = 1;
    // Copied from the character row; not saved.
    int32_t playerWeaponType = 0;
    float weaponDamage = 1.f;
    float velkrastDamage = 1.f;
    float attackRange = 7.f;
    float attackDelay = 1.f;
    float reload = 2.f;
    float moveSpeed = 2.f;
    float moaClick = 0.f;
    float moaPress = 0.f;
    int32_t penetrationRate = 100;
    int32_t magazine = 10;
    int32_t burstNum = 0;
    // Battle items in the three slots; -1 is empty.
    int32_t playerItemSlot01 = -1;
    int32_t playerItemSlot02 = -1;
    int32_t playerItemSlot03 = -1;
    // Non-zero: infected; such a survivor neither defends the camp nor is fielded automatically.
    int32_t stateSerum = 0;
    // 1: away on a dispatch mission.
    int32_t stateDispatch = 0;
    // Candidates only: 1 prices the candidate in bullets, else in bottle caps.
    int32_t stateBulletMode = 0;
    std::vector<PlayerSkillInfo> listSkills;
};
