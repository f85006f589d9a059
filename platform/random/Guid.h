#pragma once

#include <optional>
#include <string>

namespace platform {

// Random identifiers of 128 bits from the system's entropy.
class Guid {
public:
    // A new random identifier (version 4) as 32 lowercase hexadecimal digits without hyphens; nothing
    // when the system could not deliver the bytes.
    static std::optional<std::string> NewText();
};

}  // namespace platform
