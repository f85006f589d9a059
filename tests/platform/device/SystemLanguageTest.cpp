/*
 * Tests how a locale name is turned into a language and which environment variable supplies that
 * name. The second test leads one object through a growing set of variables and then a fixed
 * language, so its steps build on each other.
 */
#include "platform/device/SystemLanguage.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace platform {
namespace {

TEST(SystemLanguageTest, LocalesNameTheirLanguage) {
    // Letter case, an encoding after the dot and a modifier after "@" make no difference. For
    // Chinese the region or script decides, and a bare "zh" stays undecided. A language outside
    // the list is Other, while "C", "POSIX" and an empty name are Unknown.
    const struct {
        const char* locale;
        SystemLanguage language;
    } cases[] = {{"ko_KR.UTF-8", SystemLanguage::Korean},
                 {"en_US", SystemLanguage::English},
                 {"ja", SystemLanguage::Japanese},
                 {"zh", SystemLanguage::Chinese},
                 {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
                 {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
                 {"zh_HK", SystemLanguage::ChineseTraditional},
                 {"zh-Hant", SystemLanguage::ChineseTraditional},
                 {"pt_BR@euro", SystemLanguage::Portuguese},
                 {"DE_de", SystemLanguage::German},
                 {"nl_NL", SystemLanguage::Other},
                 {"C", SystemLanguage::Unknown},
                 {"POSIX", SystemLanguage::Unknown},
                 {"", SystemLanguage::Unknown}};
    for (const auto& c : cases) {
        EXPECT_EQ(DeviceLanguage::FromLocale(c.locale), c.language) << c.locale;
    }
}

TEST(SystemLanguageTest, TheFirstSetVariableOfLcAllLcMessagesAndLangCounts) {
    std::map<std::string, std::string> variables = {{"LC_MESSAGES", ""}, {"LANG", "fr_FR.UTF-8"}};
    DeviceLanguage device;
    // Holds the map by reference, so the changes below are seen on the next call without injecting
    // again.
    device.InjectEnvironment([&variables](std::string_view name) -> std::optional<std::string> {
        const auto found = variables.find(std::string(name));
        return found != variables.end() ? std::optional<std::string>(found->second) : std::nullopt;
    });
    // LC_MESSAGES is set but empty and is passed over as if unset, which leaves LANG.
    EXPECT_EQ(device.Current(), SystemLanguage::French);
    variables["LC_MESSAGES"] = "es_ES";
    EXPECT_EQ(device.Current(), SystemLanguage::Spanish);
    variables["LC_ALL"] = "ru_RU";
    EXPECT_EQ(device.Current(), SystemLanguage::Russian);
    // An injected language goes before the environment, where LC_ALL still names Russian.
    device.Inject(SystemLanguage::Korean);
    EXPECT_EQ(device.Current(), SystemLanguage::Korean);
}

}  // namespace
}  // namespace platform
