/*
 * Checks that EscapeDataString works byte by byte with upper-case hex digits: a space becomes %20,
 * not +, and a Korean letter becomes three escapes, one per UTF-8 byte.
 */
#include "platform/http/UrlEscape.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(UrlEscape, KeepsOnlyTheUnreservedCharactersAndEscapesEveryOtherByte) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b+c", "a%20b%2Bc"},
        {"k=v&x=/?#%", "k%3Dv%26x%3D%2F%3F%23%25"},
        {"생", "%EC%83%9D"},
        {std::string("\0\x7F\xFF", 3), "%00%7F%FF"},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(platform::EscapeDataString(text), escaped) << text;
    }
}

}  // namespace
