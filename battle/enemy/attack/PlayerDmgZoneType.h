#pragma once

#include <cstdint>

// How an enemy's damage area hurts the survivor while its window is open: at every fresh entry, or once
// (the area's collider then switches itself off until the next window).
enum class PlayerDmgZoneType : int32_t {
    Continue = 0,
    Once = 1,
};
