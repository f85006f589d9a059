#pragma once

#include <cstdint>

namespace OrvaneLib {

// The operating system the app runs on.
enum class OsType : std::int32_t { Unknown = 0, Android = 1, iOS = 2, Editor = 3 };

}  // namespace OrvaneLib
