/*
 * Walks UTF-8 text one character at a time and builds counting, white-space tests and trimming on
 * that walk. Utf8DecodeAt does the decoding; the loops start at offset 0 and step by the returned
 * length, which is at least 1, so they reach the end and stop on its empty result. No state is
 * kept between calls.
 */
#include "platform/text/Utf8.h"

#include <algorithm>
#include <cstdint>

namespace platform {

std::optional<Utf8Char> Utf8DecodeAt(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) {
        return std::nullopt;
    }
    const auto lead = static_cast<std::uint8_t>(text[offset]);
    if (lead < 0x80) {
        return Utf8Char{offset, 1, lead};
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    // Bytes 0x80 to 0xC1 and 0xF5 up cannot start a valid sequence and leave length at 0. The mask
    // keeps the lead's payload bits: E2 82 AC starts from 0x02, becomes 0x82, then 0x20AC.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
    }
    // A failure consumes one byte, so the walk tries again at the following byte: a text ending in
    // E2 82 yields two replacement characters.
    const Utf8Char malformed{offset, 1, Utf8Char::kReplacement};
    if (length == 0 || offset + length > text.size()) {
        return malformed;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<std::uint8_t>(text[offset + i]);
        if ((next & 0xC0u) != 0x80u) {
            return malformed;
        }
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates and values past the last code point are not characters.
    const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    if (overlong || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
        return malformed;
    }
    return Utf8Char{offset, length, codePoint};
}

std::vector<Utf8Char> Utf8Characters(std::string_view text) {
    std::vector<Utf8Char> characters;
    for (std::optional<Utf8Char> c = Utf8DecodeAt(text, 0); c;
         c = Utf8DecodeAt(text, c->offset + c->length)) {
        characters.push_back(*c);
    }
    return characters;
}

std::size_t Utf16Units(const Utf8Char& c) {
    return c.codePoint >= 0x10000 ? 2 : 1;
}

std::size_t utf16_length(std::string_view text) {
    std::size_t units = 0;
    for (std::optional<Utf8Char> c = Utf8DecodeAt(text, 0); c;
         c = Utf8DecodeAt(text, c->offset + c->length)) {
        units += Utf16Units(*c);
    }
    return units;
}

bool IsUnicodeWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

std::string_view TrimUnicodeWhiteSpace(std::string_view text) {
    // The starting values are crossed so that text of nothing but white space leaves begin past
    // end and gives an empty view; " a b " ends with begin 1 and end 4.
    std::size_t begin = text.size();
    std::size_t end = 0;
    for (std::optional<Utf8Char> c = Utf8DecodeAt(text, 0); c;
         c = Utf8DecodeAt(text, c->offset + c->length)) {
        if (!IsUnicodeWhiteSpace(c->codePoint)) {
            begin = std::min(begin, c->offset);
            end = c->offset + c->length;
        }
    }
    return begin < end ? text.substr(begin, end - begin) : std::string_view{};
}

}  // namespace platform
