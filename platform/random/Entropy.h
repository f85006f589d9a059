#pragma once

#include <cstdint>
#include <span>

namespace platform {

// Unpredictable bytes from the operating system (getrandom), for identifiers and default seeds.
class Entropy {
public:
    // False when the system could not deliver; `out` is then not to be used.
    static bool Fill(std::span<std::uint8_t> out);
};

}  // namespace platform
