#pragma once

#include <string>
#include <string_view>

namespace platform {

// SHA-256 digests (libcrypto) as 64 lower-case hexadecimal digits.
class Sha256 {
public:
    static std::string Hex(std::string_view bytes);
    // 64 hexadecimal digits, either case.
    static bool IsHexDigest(std::string_view text);
};

}  // namespace platform
