/*
 * Checks two input rules for the survivor group: which entered names are accepted, and in what
 * form, and which counter indexes have a help text.
 */
#include "camp/rules/GroupRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(GroupRulesTest, ANameIsTrimmedAndMustBe2To12Utf16UnitsWithoutTagsOrControlCharacters) {
    // An empty optional means the entry is refused; otherwise name is the accepted form, which can
    // differ from the entry, as in the trimmed first case.
    struct Case {
        std::string entry;
        std::optional<std::string> name;
    };
    const std::vector<Case> cases = {
        {"  Crows ", "Crows"},
        {"생존", "생존"},
        {"생존자들의캠프입니다열두", "생존자들의캠프입니다열두"},
        {"생존자들의캠프입니다열두글", std::nullopt},
        {"ab", "ab"},
        {"a", std::nullopt},
        {"123456789012", "123456789012"},
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
         "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"},
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80x",
         std::nullopt},
        {"<b>x</b>", std::nullopt},
        {"a>b", std::nullopt},
        {"new\nline", std::nullopt},
        {"bad\xFFutf8", std::nullopt},
        {"", std::nullopt},
    };
    // Length is counted in UTF-16 units, not bytes or characters: each emoji takes two, so six
    // make 12 and pass, and one more letter makes 13 and fails. Twelve Korean syllables also pass.
    // A lone angle bracket or a byte that is not valid UTF-8 is enough to refuse the entry.
    for (const Case& c : cases) {
        EXPECT_EQ(GroupRules::ValidName(c.entry), c.name) << c.entry;
    }
}

TEST(GroupRulesTest, OnlyCounts0To5HaveAHelpPopup) {
    EXPECT_EQ(GroupRules::HelpOf(0)->title, "캠프 레벨");
    EXPECT_EQ(GroupRules::HelpOf(5)->text, "파츠 획득량 보너스 도움말");
    EXPECT_FALSE(GroupRules::HelpOf(-1));
    EXPECT_FALSE(GroupRules::HelpOf(6));
}

}  // namespace
