#pragma once

#include <cstdint>

// The eight battle items a survivor may take into a sortie, by the number its item slots hold (-1 is an
// empty slot). Their stocks are World's CountArmor ... CountCompensator.
enum class BattleItem_Type : int32_t {
    Armor = 0,
    Bomb = 1,
    Knife = 2,
    Can = 3,
    Grip = 4,
    Scope = 5,
    Magazine = 6,
    Compensator = 7,
};
