#pragma once

#include <cstdint>

// The kinds of loot a map's reward preview shows, by picture number.
enum class MapDetail_RewardItem : int32_t {
    Cap = 0,
    Food = 1,
    Water = 2,
    Wood = 3,
    Fuel = 4,
    Parts = 5,
    Serum = 6,
    Fence = 7,
    Armor = 8,
    Bomb = 9,
    Knife = 10,
    Can = 11,
    Compensator = 12,
    Magazine = 13,
    Scope = 14,
    Grip = 15,
};
