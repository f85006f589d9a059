#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// One character of UTF-8 text: where it starts, how many bytes it takes and its code point. A byte that
// does not start a well-formed sequence stands for itself as one character with the replacement code
// point U+FFFD, so malformed text is walked without loss and never mistaken for a real character.
struct Utf8Char {
    static constexpr char32_t kReplacement = 0xFFFD;

    std::size_t offset = 0;
    std::size_t length = 1;
    char32_t codePoint = 0;
};

// The character that starts at the byte offset; none at or past the end.
std::optional<Utf8Char> Utf8DecodeAt(std::string_view text, std::size_t offset);
std::vector<Utf8Char> Utf8Characters(std::string_view text);

// The length in UTF-16 code units, the unit in which the game's rules count characters, so that Korean
// and emoji texts count the same as on the devices the rules were made for.
std::size_t utf16_length(std::string_view text);
std::size_t Utf16Units(const Utf8Char& c);

// White space as Unicode defines it (tabs to carriage returns, the spaces, NEL, the no-break and
// ideographic spaces, the line and paragraph separators).
bool IsUnicodeWhiteSpace(char32_t c);
// The text without the white space at either end.
std::string_view TrimUnicodeWhiteSpace(std::string_view text);

}  // namespace platform
