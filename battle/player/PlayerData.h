#pragma once

#include <cstdint>
#include <string>

// The fielded survivor's stats for one battle, read by the survivor and by its weapon: the survivor's
// character row and rolled weapon stats, and the pellets of its weapon row.
struct PlayerData {
    std::string strName = "None";
    int32_t weaponType = 0;
    int32_t weaponID = 0;
    // Hits the survivor can take.
    int32_t originHealth = 1;
    float originDamage = 10.f;
    float originAttackDelay = 1.f;
    float originReloadTime = 4.f;
    int32_t bulletPerShot = 1;
    // Per mille.
    int32_t penetrationRate = 0;
    int32_t originCountMagazine = 10;
    float attackRange = 10.f;
    // The head multiplier.
    float addDmg_velkrast = 2.f;
    float moveSpeed = 2.f;
    // Spread of a tap, and while fire is held or while walking.
    float moa = 0.f;
    float moa_Press = 0.1f;
};
