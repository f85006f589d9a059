#pragma once

#include <cstdint>

// What a damage collider of an enemy stands for.
enum class DmgZoneType : int32_t { Velkrast = 0, Body = 1, Slow = 2, Shield = 3 };
