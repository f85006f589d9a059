#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One token of a date pattern: a field letter repeated `count` times, or literal text.
struct DateTimePatternToken {
    char field = 0;  // 0 for literal text
    int count = 0;
    std::string literal;
};

// Splits date patterns the way format and parse both read them (culture-independent):
//   y M d h H m s f F t z K g  fields, the letter's repeat count choosing the width;
//   : /                        the separators ":" and "/";
//   '…' "…"                    quoted literal text (a backslash inside escapes the next character);
//   \c                         the character c as literal text;
//   %c                         the field c on its own (for one-letter custom patterns);
//   anything else              literal text.
// A pattern of one character is a standard pattern: "o"/"O" round trip
// (yyyy-MM-ddTHH:mm:ss.fffffffK), "s" sortable (yyyy-MM-ddTHH:mm:ss) and "u" universal sortable
// (yyyy-MM-dd HH:mm:ssZ); other letters are not supported.
class DateTimePattern {
public:
    // std::nullopt for an empty pattern, an unsupported standard pattern, an unterminated quote, a
    // trailing "\" or "%", "%%", or more than seven f/F.
    static std::optional<std::vector<DateTimePatternToken>> Tokenize(std::string_view pattern);
};

}  // namespace platform
