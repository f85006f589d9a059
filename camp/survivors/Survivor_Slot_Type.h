#pragma once

#include <cstdint>

namespace camp {

// The state of a survivor slot: showing a survivor, owned and empty, or not owned.
enum class Survivor_Slot_Type : int32_t { Active = 0, Empty = 1, Lock = 2 };

}  // namespace camp
