#pragma once

#include <cstdint>

// A stage entry's look: locked, or ready to start.
enum class StageItem_Mode : int32_t { Lock = 0, Ready = 1 };
