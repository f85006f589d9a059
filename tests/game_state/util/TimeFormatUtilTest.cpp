/*
 * Checks the short duration texts of each language and the fallback to English. The Format
 * functions take no language and follow the engine's current one, so the test switches that first;
 * Of looks up the formats of a language by name.
 */
#include "game_state/util/TimeFormatUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Engine.h"
#include "platform/ui/Localization.h"
#include "tests/support/EngineFixture.h"

namespace {

class TimeFormatUtilTest : public campz::test::EngineFixture {};

TEST_F(TimeFormatUtilTest, EachLanguageHasItsFourFormatsWithNumbersWithoutLeadingZeros) {
    struct Case {
        const char* language;
        const char* sec;
        const char* minSec;
        const char* hourMin;
        const char* dayHour;
    };
    // One-digit values would reveal padding, as in "05s", and the 0 minutes show that a zero part
    // is still written.
    const Case cases[] = {
        {"Korean", "7초", "3분5초", "1시간0분", "2일23시간"},
        {"English", "7s", "3m 5s", "1h 0m", "2d 23h"},
        {"Chinese", "7秒", "3分5秒", "1小时0分", "2天23小时"},
        {"Taiwan", "7秒", "3分5秒", "1小時0分", "2天23小時"},
        {"Japanese", "7秒", "3分5秒", "1時間0分", "2日23時間"},
        {"Spanish", "7s", "3min 5s", "1h 0min", "2d 23h"},
        {"Portuguese", "7s", "3min 5s", "1h 0min", "2d 23h"},
        {"German", "7s", "3m 5s", "1h 0m", "2T 23h"},
        {"French", "7s", "3m 5s", "1h 0m", "2j 23h"},
        {"Russian", "7с", "3м 5с", "1ч 0м", "2д 23ч"},
    };
    auto& localization = engine().System<platform::Localization>();
    for (const Case& c : cases) {
        // If the switch were refused, the comparisons below would run against the previous
        // language, so the test stops here.
        ASSERT_TRUE(localization.currentLanguage(c.language));
        EXPECT_EQ(TimeFormatUtil::FormatSec(7), c.sec) << c.language;
        EXPECT_EQ(TimeFormatUtil::FormatMinSec(3, 5), c.minSec) << c.language;
        EXPECT_EQ(TimeFormatUtil::FormatHourMin(1, 0), c.hourMin) << c.language;
        EXPECT_EQ(TimeFormatUtil::FormatDayHour(2, 23), c.dayHour) << c.language;
    }
    // Russian, the last row, is still the current language here.
    EXPECT_EQ(TimeFormatUtil::FormatMinSec(12, 59), "12м 59с");
}

TEST_F(TimeFormatUtilTest, AnEmptyOrUnknownLanguageReadsAsEnglish) {
    // "english" in lower case is an unknown name too, but its result is the same English fallback.
    for (const char* language : {"", "Italian", "english"}) {
        EXPECT_EQ(TimeFormatUtil::Of(language).MinSec, "{0}m {1}s") << language;
    }
    // Comparing addresses proves that Of returns the table's own entry and not a copy.
    EXPECT_EQ(&TimeFormatUtil::Of("Korean"), &TimeFormatUtil::LangFormats.at("Korean"));
}

}  // namespace
