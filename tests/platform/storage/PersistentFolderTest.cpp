/*
 * Feeds made-up environments to the folder lookup and checks which variable wins, without touching
 * the real environment or disk.
 */
#include "platform/storage/PersistentFolder.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using platform::PersistentFolder;

TEST(PersistentFolder, PicksTheFirstUsableVariable) {
    using Environment = std::map<std::string, std::string, std::less<>>;
    struct Case {
        Environment environment;
        std::optional<std::filesystem::path> expected;
    };
    // CAMPZ_DATA_DIR is used as it stands, while the other two get a subfolder added. A relative
    // XDG_DATA_HOME is passed over, so "relative" with HOME "/home/p" gives
    // /home/p/.local/share/campz.
    const Case cases[] = {
        {{{"CAMPZ_DATA_DIR", "/srv/campz"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/home/p"}}, "/srv/campz"},
        {{{"CAMPZ_DATA_DIR", ""}, {"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/p"}}, "/x/data/campz"},
        {{{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/p"}}, "/home/p/.local/share/campz"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/campz"},
        {{{"HOME", "/home/p"}}, "/home/p/.local/share/campz"},
        {{{"HOME", ""}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto lookup = [&](std::string_view name) -> std::optional<std::string> {
            // The map's transparent comparison lets it search by string_view without building a
            // string.
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? std::nullopt : std::optional(found->second);
        };
        EXPECT_EQ(PersistentFolder::Resolve(lookup), c.expected);
    }
}

}  // namespace
