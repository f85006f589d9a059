/*
 * Checks how terms become shown text: lookup in the current language, fallback to the term itself,
 * and filling of {[name]} parameters. Labels made by Bind pair a Text with a LocalizedText, and
 * the tests read the Text back after changes of language, term or parameter. The language choice
 * is followed into the preferences and out again. A second fixture supplies its own JSON tables to
 * see which entries are kept and which give warnings. Preferences and tables have to be in place
 * before the localization system is first fetched.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Localization.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;
using platform::Localization;
using platform::LocalizationParams;
using platform::LocalizedText;
using platform::Text;

class LocalizationTest : public campz::test::EngineFixture {
protected:
    Localization& loc() { return engine().System<Localization>(); }

    // A label bound to the term, with its parameters.
    LocalizedText& Bind(const std::string& name, const std::string& term) {
        GameObject& object = GameObject::Create(name);
        // The bound component writes into this Text on the same object, and Shown reads it from
        // there without a null check, so Shown is meant for labels made by Bind.
        object.AddComponent<Text>();
        auto& bound = object.AddComponent<LocalizedText>();
        bound.term(term);
        return bound;
    }
    static std::string Shown(const LocalizedText& bound) {
        return bound.gameObject().GetComponent<Text>()->text();
    }
};

TEST_F(LocalizationTest, KoreanIsTheDefaultAndAMissingTermShowsItselfWithItsParametersFilled) {
    EXPECT_EQ(loc().currentLanguage(), "Korean");
    loc().AddText("English", "식수", "Water");

    EXPECT_EQ(loc().Translate("식수"), "식수");
    // Find reports the missing text as nullopt, where Translate hides it by returning the term.
    // Use Find to tell the two situations apart.
    EXPECT_EQ(loc().Find("식수"), std::nullopt);
    EXPECT_EQ(loc().Translate("강화 총알 {[value01]}개를 획득했습니다.", {{"value01", "30"}}),
              "강화 총알 30개를 획득했습니다.");
    ASSERT_TRUE(loc().currentLanguage("Japanese"));
    EXPECT_EQ(loc().Translate("식수"), "식수");  // no Japanese text: the term, not the English one
}

TEST_F(LocalizationTest, ParameterFill) {
    const LocalizationParams params{{"value01", "5"}, {"leftday", "3"}, {"empty", ""}};
    struct Case {
        const char* text;
        const char* filled;
    };
    const Case cases[] = {
        {"{[leftday]}일치", "3일치"},
        {"{[value01]}/{[value01]}", "5/5"},
        {"a{[empty]}b", "ab"},
        {"{[unknown]} stays", "{[unknown]} stays"},  // no such parameter
        {"{[value01] never closed", "{[value01] never closed"},
        {"{value01} and [value01]", "{value01} and [value01]"},
        {"", ""},
    };
    for (const Case& c : cases) {
        // Text that is not a complete {[name]} with a known name must come through unchanged,
        // braces included. The streamed source text identifies the failing row.
        EXPECT_EQ(Localization::FillParameters(c.text, params), c.filled) << c.text;
    }
}

TEST_F(LocalizationTest, ALanguageChangeRerendersBoundTextsWithTheirParameters) {
    loc().AddText("English", "{[leftday]}일치", "{[leftday]} days");
    loc().AddText("English", "양호", "Good");
    LocalizedText& water = Bind("Water", "{[leftday]}일치");
    water.SetParameterValue("leftday", "2");
    LocalizedText& food = Bind("Food", "양호");
    LocalizedText& hidden = Bind("Hidden", "양호");
    // Switched off before the language changes, so that this label misses the update.
    hidden.gameObject().SetActive(false);
    int changes = 0;
    // The callback refers to changes, which is declared first and so outlives link.
    auto link = loc().languageChanged.Subscribe([&changes](const std::string&) { ++changes; });

    EXPECT_EQ(Shown(water), "2일치");
    ASSERT_TRUE(loc().currentLanguage("English"));
    EXPECT_EQ(Shown(water), "2 days");
    EXPECT_EQ(Shown(food), "Good");
    EXPECT_EQ(Shown(hidden), "양호");  // inactive: catches up when shown
    hidden.gameObject().SetActive(true);
    EXPECT_EQ(Shown(hidden), "Good");

    // A new value is filled into the current language's text at once, without another language
    // change.
    water.SetParameterValue("leftday", "7");
    EXPECT_EQ(Shown(water), "7 days");
    EXPECT_EQ(water.parameter("leftday"), "7");
    water.term("양호");
    EXPECT_EQ(Shown(water), "Good");

    // Only the switch from Korean to English counts, so changes stays at 1.
    loc().currentLanguage("English");  // no change, no event
    EXPECT_EQ(changes, 1);
}

TEST_F(LocalizationTest, UnknownLanguagesAreRefusedAndTheChoiceIsStored) {
    platform::LogCapture capture;
    EXPECT_FALSE(loc().currentLanguage("Klingon"));
    // Language names are matched with their case, so "english" is refused although "English" is in
    // the list.
    EXPECT_FALSE(loc().AddText("english", "식수", "Water"));
    EXPECT_EQ(loc().currentLanguage(), "Korean");
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "Klingon"));
    EXPECT_EQ(loc().storedLanguage(), "");

    ASSERT_TRUE(loc().currentLanguage("Russian"));
    engine().Step();  // saved at the end of the frame
    // A separate Preferences object on the same directory reads what was really saved, not what
    // the engine holds in memory.
    EXPECT_EQ(platform::Preferences(dataDir()).GetString(Localization::kLanguageKey), "Russian");
}

TEST_F(LocalizationTest, TheStoredLanguageIsCurrentWhenTheEngineStarts) {
    // Written before the first loc() call of the test, so the system finds the name when it is
    // fetched.
    engine().preferences().SetString(Localization::kLanguageKey, "French");
    EXPECT_EQ(loc().currentLanguage(), "French");
}

TEST_F(LocalizationTest, AStoredNameOutsideTheListLeavesKorean) {
    engine().preferences().SetString(Localization::kLanguageKey, "Elvish");
    EXPECT_EQ(loc().currentLanguage(), "Korean");
    // The unusable name is ignored but not overwritten, so the stored and the current language can
    // differ.
    EXPECT_EQ(loc().storedLanguage(), "Elvish");
}

}  // namespace

namespace {

class ShippedLocalizationTest : public campz::test::EngineFixture {
protected:
    ShippedLocalizationTest() : EngineFixture(campz::test::EngineFixtureOptions{.privateResources = true}) {}

    Localization& Loaded(const std::string& table) {
        // The table goes in before the System call because the system reads it when it is made; in
        // the other order it would be missed.
        engine().resources().AddText(std::string(Localization::kTableResource) + ".json", table);
        return engine().System<Localization>();
    }
    // A fixture member, so it is already capturing when the test body calls Loaded, and warnings
    // from reading the table are caught.
    platform::LogCapture log;
};

TEST_F(ShippedLocalizationTest, TheTableIsReadWhenMadeAndWhatDoesNotFitIsLeftOutWithAWarning) {
    Localization& loc = Loaded(R"({"English": {"받기": "Claim", "보기": 3}, "Elvish": {"받기": "Quel"},
                                   "Korean": {"KEY": "키"}, "French": "oui"})");
    EXPECT_EQ(loc.Translate("KEY"), "키");
    loc.currentLanguage("English");
    EXPECT_EQ(loc.Translate("받기"), "Claim");
    // The value 3 is not a string, so this one entry is dropped and the term shows, while its
    // neighbour in the same language is kept.
    EXPECT_EQ(loc.Translate("보기"), "보기");
    EXPECT_EQ(log.Take().size(), 3u);  // the number, the unknown language, the French text
}

TEST_F(ShippedLocalizationTest, ATableThatDoesNotReadIsLeftOutWhole) {
    // The outer closing brace is missing, so even the complete entry inside is not used, and there
    // is one warning for the table instead of one per entry.
    Localization& loc = Loaded(R"({"English": {"받기": "Claim"})");
    loc.currentLanguage("English");
    EXPECT_EQ(loc.Translate("받기"), "받기");
    const std::vector<platform::LogLine> lines = log.Take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, platform::LogLevel::Warning);
}

TEST_F(LocalizationTest, TheShippedTableGivesTheMailTextsInEnglish) {
    EXPECT_EQ(loc().Translate("MAIL_DATE_FORMAT"), "yyyy.MM.dd HH:mm");
    loc().currentLanguage("English");
    EXPECT_EQ(loc().Translate("받기"), "Claim");
    // The {0} stays as it is, since only the {[name]} form counts as a parameter.
    EXPECT_EQ(loc().Translate("수신날짜 : {0}"), "Received: {0}");
}

}  // namespace
