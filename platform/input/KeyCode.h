#pragma once

#include <cstddef>

namespace platform {

// The keys the game reads. Escape is also the device's back key.
enum class KeyCode {
    A,
    D,
    S,
    W,
    Space,
    Return,
    Escape,
    LeftShift,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
};

inline constexpr std::size_t kKeyCodeCount = static_cast<std::size_t>(KeyCode::RightArrow) + 1;
inline constexpr KeyCode kBackKey = KeyCode::Escape;

}  // namespace platform
