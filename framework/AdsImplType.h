#pragma once

#include <cstdint>

namespace OrvaneLib {

// Which advert implementation's names and unit ids the settings describe.
enum class AdsImplType : std::int32_t { None = 0, Native = 1, Toss = 2 };

}  // namespace OrvaneLib
