/*
 * Runs an AnalyticsWeb against a scripted web page that records the starts and events it is given.
 * InitAsync loads the settings asset, hands its JSON to the page with a callback target, and waits
 * for the page's answer, a timeout or a newer start. The asset has to be shipped before InitAsync,
 * and the page's answer set before it too, because a page without one stays silent. Events go out
 * as a name and a JSON text, and the last test follows the same path from the AnalyticsManager.
 */
#include "framework_services/analytics/AnalyticsWeb.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework_services/analytics/AnalyticsManager.h"
#include "framework_services/analytics/AnalyticsWebSettings.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/WebPageAnalytics.h"
#include "platform/storage/FileSystem.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/time/DateTime.h"
#include "tests/framework_services/ServicesTest.h"

namespace {

using OrvaneLib::AnalyticsLogParam;
using OrvaneLib::AnalyticsWeb;
using OrvaneLib::AnalyticsWebSettings;
using platform::Task;
using platform::WebPageAnalytics;
using platform::WebPageAnalyticsEvent;

// The keys stand in the order in which AnalyticsWebSettings writes them and without spaces, so the
// text the page receives can be compared with this one as it is.
constexpr const char* kSettings = R"({"apiKey":"key-1","authDomain":"d","projectId":"p","storageBucket":"b",)"
                                  R"("messagingSenderId":"m","appId":"a","measurementId":"G-1"})";

// An AnalyticsWeb on the object "Analytics" in a build that runs as a web page.
class AnalyticsWebTest : public campz::test::ServicesTest {
protected:
    AnalyticsWebTest() : ServicesTest(campz::test::EngineFixtureOptions{.privateResources = true}) {}
    // Set before any component exists, because the AnalyticsManager test relies on the target to
    // get an AnalyticsWeb.
    void SetUp() override { engine().application().target(platform::BuildTarget::Web); }

    WebPageAnalytics& page() { return engine().System<WebPageAnalytics>(); }
    AnalyticsWeb& web() {
        if (web_ == nullptr) {
            web_ = &platform::GameObject::Create("Analytics").AddComponent<AnalyticsWeb>();
        }
        return *web_;
    }
    void ShipSettings(const std::string& json = kSettings) {
        ASSERT_TRUE(platform::FileSystem::WriteAtomic(resourcesDir() / "AnalyticsWebSettings.json", json));
    }
    // Frames of 1/60 s until that much game time has passed at the current time scale.
    void RunGameSeconds(double seconds) {
        // The goal is in scaled time, so the number of frames depends on the time scale: 9.9 s at
        // half speed take about 1188 frames. With a scale of 0 the goal would never come and only
        // the frame limit would end the wait.
        const std::int64_t until = engine().time().scaledNs + static_cast<std::int64_t>(seconds * 1e9);
        RunUntil([&] { return engine().time().scaledNs >= until; }, 100'000);
    }

private:
    AnalyticsWeb* web_ = nullptr;
};

struct AnswerCase {
    const char* label;
    std::string answer;
    bool started;
};

// Only a JSON object whose "ok" is the boolean true counts as started. The text "true", unreadable
// text, an empty answer and null all give false without an exception.
TEST_F(AnalyticsWebTest, TheStartHandsThePageTheSettingsAndAnswersThePagesOk) {
    ShipSettings();
    const std::vector<AnswerCase> cases = {
        {"started", WebPageAnalytics::kStartedAnswer, true},
        {"ok alone", R"({"ok":true})", true},
        {"an error", R"({"ok":false,"error":"analytics blocked","analyticsSupported":false})", false},
        {"not json", "ok", false},
        {"empty", "", false},
        {"null", "null", false},
        {"ok of another type", R"({"ok":"true"})", false},
    };
    for (const AnswerCase& c : cases) {
        // All cases share one AnalyticsWeb, so this also shows that a failed or finished start
        // does not block the next one.
        page().initAnswer(c.answer);
        EXPECT_EQ(Finish(web().InitAsync()), c.started) << c.label;
    }
    ASSERT_EQ(page().starts().size(), cases.size());
    const platform::WebPageAnalyticsStart& start = page().starts().entries()[0];
    EXPECT_EQ(start.receiver, (platform::HostCallbackTarget{"Analytics", "_OnInit"}));
    EXPECT_EQ(start.settingsJson, kSettings);
}

TEST_F(AnalyticsWebTest, WithoutItsSettingsAssetTheStartAnswersFalseAtOnceAndAsksNothing) {
    // The page is set to accept, so the false answer can only come from the missing asset.
    page().initAnswer(WebPageAnalytics::kStartedAnswer);
    const Task<bool> start = web().InitAsync();
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_FALSE(start.Result());
    EXPECT_TRUE(page().starts().empty());
}

TEST_F(AnalyticsWebTest, ASilentPageGivesFalseAfterTenSecondsOfGameTime) {
    ShipSettings();
    engine().timeScale(0.5f);
    const Task<bool> start = web().InitAsync();
    // The two waits add up to 10.1 s of game time, with checks on either side of the ten-second
    // limit.
    RunGameSeconds(9.9);
    EXPECT_FALSE(start.IsCompleted());
    RunGameSeconds(0.2);
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_FALSE(start.Result());
    // Game time: twice as much real time went by at half speed.
    EXPECT_GE(engine().time().unscaledNs, 20'000'000'000);
}

TEST_F(AnalyticsWebTest, ASecondStartCancelsTheFirstThatStillWaits) {
    ShipSettings();
    const Task<bool> first = web().InitAsync();
    // No answer has been set yet, so the first start is still waiting when the second is made. It
    // then ends by cancellation, not with false as after a timeout.
    engine().RunFrames(3);
    page().initAnswer(WebPageAnalytics::kStartedAnswer);
    const Task<bool> second = web().InitAsync();
    EXPECT_TRUE(Finish(second));
    RunUntil([&] { return first.IsCompleted(); });
    EXPECT_THROW(first.Result(), platform::OperationCanceledException);
}

TEST_F(AnalyticsWebTest, TheSettingsGoOutAsSevenKeysInOrderWithNullForAMissingValue) {
    AnalyticsWebSettings settings;
    EXPECT_EQ(settings.ToJson(), R"({"apiKey":null,"authDomain":null,"projectId":null,"storageBucket":null,)"
                                 R"("messagingSenderId":null,"appId":null,"measurementId":null})");
    // A key that is absent becomes null while an empty text stays empty, and an unknown key is
    // dropped. The output order is fixed: "measurementId" comes first in this asset and last in
    // the result.
    ShipSettings(R"({"measurementId":"G-1","apiKey":"k","appId":"","unknown":1})");
    const std::optional<AnalyticsWebSettings> loaded = AnalyticsWebSettings::Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->ToJson(), R"({"apiKey":"k","authDomain":null,"projectId":null,"storageBucket":null,)"
                                R"("messagingSenderId":null,"appId":"","measurementId":"G-1"})");

    // An asset that is not one is as good as none, and its values never reach the log.
    ShipSettings(R"({"apiKey":7,"appId":"secret-app"})");
    // Capturing begins before Load so that its messages are seen. One value of the wrong type
    // rejects the whole asset, even though "appId" could be read.
    const platform::LogCapture log;
    EXPECT_FALSE(AnalyticsWebSettings::Load());
    for (const platform::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find("secret-app"), std::string::npos) << line.text;
    }
}

// An empty json means the event is sent with an empty text in place of an object, which is not the
// same as no event.
struct LogCase {
    const char* label;
    std::string name;
    std::vector<AnalyticsLogParam> params;
    std::optional<std::string> json;  // none: nothing is sent
};

TEST_F(AnalyticsWebTest, AnEventGoesToThePageAsItsNameAndAJsonObjectOfTheKeyedEntries) {
    // Entries without a key are skipped, and if none remain the text is empty, not "{}". A
    // repeated key keeps its first place but takes the last value: k=1, j=2, k=3 gives k "3" and
    // then j "2".
    const std::vector<LogCase> cases = {
        {"empty name", "", {{"a", "1"}}, std::nullopt},
        {"no parameters", "tutorial_step", {}, ""},
        {"only entries without a key", "spin_start", {{"", "x"}, {"", ""}}, ""},
        {"entries in order",
         "stage_clear",
         {{"mode", "StageMode"}, {"", "lost"}, {"map_id", "3"}, {"kill_count", "12"}},
         R"({"mode":"StageMode","map_id":"3","kill_count":"12"})"},
        {"a later entry of a key wins",
         "spin_complete",
         {{"k", "1"}, {"j", "2"}, {"k", "3"}},
         R"({"k":"3","j":"2"})"},
        {"an empty value", "ad_rewarded_fail", {{"placement", ""}}, R"({"placement":""})"},
    };
    // The page keeps its events across the cases, so the expected list grows with them. Comparing
    // all of it also shows that the empty name added nothing.
    std::vector<WebPageAnalyticsEvent> expected;
    for (const LogCase& c : cases) {
        web().LogEventAsync(c.name, c.params);
        if (c.json) {
            expected.push_back({c.name, *c.json});
        }
        // Read without running a frame: the event has reached the page by the time LogEventAsync
        // returns.
        EXPECT_EQ(page().Events(), expected) << c.label;
    }
}

TEST_F(AnalyticsWebTest, TheAnalyticsManagerOfTheWebPageSendsAppInitializedThroughThePage) {
    ShipSettings();
    page().initAnswer(WebPageAnalytics::kStartedAnswer);
    // The event's timestamp comes from this clock, so it must be set before the manager starts.
    clock().SetUtcNow(platform::DateTime(2024, 5, 1, 9, 30, 0, platform::DateTimeKind::Utc));
    OrvaneLib::AnalyticsManager& manager = *OrvaneLib::AnalyticsManager::Instance();
    EXPECT_TRUE(Finish(manager.InitAsync()));
    EXPECT_NE(manager.gameObject().GetComponentInChildren<AnalyticsWeb>(), nullptr);
    const std::vector<WebPageAnalyticsEvent> events = page().Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "app_initialized");
    // The clock runs on while the start takes its frames.
    EXPECT_TRUE(events[0].json.starts_with(R"({"platform":"WebGL","timestamp":"2024-05-01T09:30:00.)"))
        << events[0].json;
}

}  // namespace
