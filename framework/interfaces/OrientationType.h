#pragma once

#include <cstdint>

namespace OrvaneLib {

// The screen orientation the app asks for when it starts.
enum class OrientationType : std::int32_t { Landscape = 0, Portrait = 1 };

}  // namespace OrvaneLib
