#pragma once

#include <cstdint>

namespace OrvaneLib {

// The sign-in provider; stored by name as the linked login type.
enum class LoginType : std::int32_t { Google = 0, Apple = 1, Guest = 2, Toss = 3 };

}  // namespace OrvaneLib
