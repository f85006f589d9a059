#pragma once

#include <cstdint>

// The search yield an upgrade row raises.
enum class FindItem_Type : int32_t { Food = 0, Water = 1, Wood = 2, Parts = 3 };
