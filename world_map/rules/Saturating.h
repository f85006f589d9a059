#pragma once

#include <cstdint>
#include <limits>

// A counter plus an amount, held within the counter's range instead of wrapping.
inline int32_t SaturatingAdd(int32_t counter, int64_t amount) {
    const int64_t sum = static_cast<int64_t>(counter) + amount;
    if (sum > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    if (sum < std::numeric_limits<int32_t>::min()) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(sum);
}
