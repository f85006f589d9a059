/*
 * Checks the static language helpers: list index to display name, current language to index, and
 * device language to the game's own name for it. The last of these feeds the first start, which
 * takes the device's language only if none is stored yet. The current, stored and device languages
 * are separate values held by the engine, and the tests set them up before calling a helper.
 */
#include "title_lobby/settings/PanelSettingLanguage.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/device/SystemLanguage.h"
#include "platform/ui/Localization.h"
#include "tests/support/EngineFixture.h"

namespace campz::test {
namespace {

using platform::SystemLanguage;

class PanelSettingLanguageTest : public EngineFixture {
protected:
    platform::Localization& localization() { return engine().System<platform::Localization>(); }
    void DeviceSpeaks(SystemLanguage language) { engine().application().systemLanguage().Inject(language); }
};

TEST_F(PanelSettingLanguageTest, DisplayNamesByIndexAndEmptyOutsideTheList) {
    // The list runs from 0 to 9, so -1 and 10 are the first values outside it on either side and
    // give an empty string rather than an error.
    const struct {
        int index;
        const char* name;
    } cases[] = {{0, "한국어"},  {1, "English"}, {2, "简体中文"}, {3, "繁體中文"},
                 {9, "Русский"}, {-1, ""},       {10, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(PanelSettingLanguage::GetDisplayName(c.index), c.name) << c.index;
    }
}

TEST_F(PanelSettingLanguageTest, TheCurrentLanguagesIndexFollowsTheNameList) {
    // The index must match the display names above: 0 is Korean, 9 is Russian, and 4 comes right
    // after the two Chinese entries at 2 and 3.
    ASSERT_TRUE(localization().currentLanguage("Japanese"));
    EXPECT_EQ(PanelSettingLanguage::GetCurrentLanguageIndex(), 4);
    ASSERT_TRUE(localization().currentLanguage("Russian"));
    EXPECT_EQ(PanelSettingLanguage::GetCurrentLanguageIndex(), 9);
    ASSERT_TRUE(localization().currentLanguage("Korean"));
    EXPECT_EQ(PanelSettingLanguage::GetCurrentLanguageIndex(), 0);
}

TEST_F(PanelSettingLanguageTest, TheDevicesLanguageMapsToTheGamesNames) {
    // Plain Chinese is taken as simplified, traditional goes under the name Taiwan, and Other and
    // Unknown fall back to English.
    const struct {
        SystemLanguage device;
        const char* name;
    } cases[] = {{SystemLanguage::Chinese, "Chinese"},
                 {SystemLanguage::ChineseSimplified, "Chinese"},
                 {SystemLanguage::ChineseTraditional, "Taiwan"},
                 {SystemLanguage::French, "French"},
                 {SystemLanguage::German, "German"},
                 {SystemLanguage::Japanese, "Japanese"},
                 {SystemLanguage::Korean, "Korean"},
                 {SystemLanguage::Portuguese, "Portuguese"},
                 {SystemLanguage::Russian, "Russian"},
                 {SystemLanguage::Spanish, "Spanish"},
                 {SystemLanguage::English, "English"},
                 {SystemLanguage::Other, "English"},
                 {SystemLanguage::Unknown, "English"}};
    for (const auto& c : cases) {
        DeviceSpeaks(c.device);
        EXPECT_EQ(PanelSettingLanguage::GetSystemLanguageName(), c.name);
    }
}

TEST_F(PanelSettingLanguageTest, AFirstStartTakesTheDevicesLanguageAndAStoredOneIsKept) {
    // An empty store is what makes this a first start.
    ASSERT_TRUE(localization().storedLanguage().empty());
    DeviceSpeaks(SystemLanguage::German);
    PanelSettingLanguage::InitializeLanguageIfNotSet();
    EXPECT_EQ(localization().currentLanguage(), "German");
    EXPECT_EQ(localization().storedLanguage(), "German");

    // The device changes after German was stored; if the stored value were ignored, the current
    // language would become French.
    DeviceSpeaks(SystemLanguage::French);
    PanelSettingLanguage::InitializeLanguageIfNotSet();
    EXPECT_EQ(localization().currentLanguage(), "German");
}

}  // namespace
}  // namespace campz::test
