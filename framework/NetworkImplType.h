#pragma once

#include <cstdint>

namespace OrvaneLib {

// Which HTTP worker the settings ask for.
enum class NetworkImplType : std::int32_t { WebRequest = 0, AltHttpClient = 1 };

}  // namespace OrvaneLib
