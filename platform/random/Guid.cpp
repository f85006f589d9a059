/*
 * Turns sixteen entropy bytes into identifier text, setting the fixed bits before the digits are
 * written.
 */
#include "platform/random/Guid.h"

#include <array>
#include <cstdint>

#include "platform/random/Entropy.h"

namespace platform {

std::optional<std::string> Guid::NewText() {
    std::array<std::uint8_t, 16> bytes{};
    if (!Entropy::Fill(bytes)) {
        return std::nullopt;
    }
    // The version and variant bits of a random identifier.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    // Byte 6 now lies in 0x40 to 0x4F and byte 8 in 0x80 to 0xBF, so the 13th digit is 4 and the
    // 17th is 8, 9, a or b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

}  // namespace platform
