/*
 * Draws fifty identifiers, checks the text form of each, and relies on a set to show that no two
 * were equal.
 */
#include "platform/random/Guid.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace {

TEST(Guid, IsThirtyTwoLowercaseHexDigitsOfARandomVersionFourIdentifier) {
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const std::optional<std::string> id = platform::Guid::NewText();
        ASSERT_TRUE(id);
        ASSERT_EQ(id->size(), 32u);
        EXPECT_EQ(id->find_first_not_of("0123456789abcdef"), std::string::npos) << *id;
        EXPECT_EQ((*id)[12], '4') << *id;
        // The two variant bits 10 lead this digit, leaving 8, 9, a or b.
        EXPECT_NE(std::string("89ab").find((*id)[16]), std::string::npos) << *id;
        seen.insert(*id);
    }
    EXPECT_EQ(seen.size(), 50u);
}

}  // namespace
