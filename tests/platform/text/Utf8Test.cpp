#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/text/Utf8.h"

namespace {

struct LengthCase {
    std::string text;
    std::size_t units;
};

TEST(Utf8, CountsUtf16UnitsAndWalksMalformedBytesAsSingleCharacters) {
    const LengthCase cases[] = {
        {"", 0},
        {"abc", 3},
        {"생존자", 3},            // three-byte Hangul: one unit each
        {"\xF0\x9F\x98\x80", 2},  // an emoji: a surrogate pair
        {"a\x85z", 3},            // a stray continuation byte
        {"\xE3\x80", 2},          // a sequence cut short
        {"\xC0\xAF", 2},          // an overlong slash
        {"\xED\xA0\x80", 3},      // an encoded surrogate
    };
    for (const LengthCase& c : cases) {
        EXPECT_EQ(platform::utf16_length(c.text), c.units) << c.text;
    }
    // A malformed byte is never taken for white space (0x85 alone is not NEL).
    EXPECT_EQ(platform::Utf8DecodeAt("\x85", 0)->codePoint, platform::Utf8Char::kReplacement);
}

TEST(Utf8, TrimsUnicodeWhiteSpaceAtBothEndsOnly) {
    EXPECT_EQ(platform::TrimUnicodeWhiteSpace(" \t생존 자\u3000\u00A0"), "생존 자");
    EXPECT_EQ(platform::TrimUnicodeWhiteSpace("\u3000 \n"), "");
    EXPECT_EQ(platform::TrimUnicodeWhiteSpace("\x85x\x85"), "\x85x\x85");
}

}  // namespace
