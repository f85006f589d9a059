/*
 * Percent-encodes text byte by byte, so a multi-byte UTF-8 character becomes several escapes.
 */
#include "platform/http/UrlEscape.h"

namespace platform {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string EscapeDataString(std::string_view text) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char raw : text) {
        // Plain char may be signed; without the cast a byte such as 0xC3 could give a negative
        // index into kDigits.
        const auto c = static_cast<unsigned char>(raw);
        if (IsUnreserved(c)) {
            escaped += raw;
        } else {
            escaped += '%';
            // High half first: a space, 0x20, becomes "%20".
            escaped += kDigits[c >> 4];
            escaped += kDigits[c & 0x0F];
        }
    }
    return escaped;
}

}  // namespace platform
