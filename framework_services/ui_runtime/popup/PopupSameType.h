#pragma once

#include <cstdint>

namespace OrvaneAsset {

// A popup's kind, which chooses the manager's list it joins.
enum class PopupSameType : std::int32_t { UI = 0, System = 1, Ignore = 2, Queue = 3 };

}  // namespace OrvaneAsset
