#pragma once

#include <cstdint>

namespace OrvaneLib {

// Whether the HTTP worker has a request out.
enum class NetworkStatus : std::int32_t { Idle = 0, Running = 1 };

}  // namespace OrvaneLib
