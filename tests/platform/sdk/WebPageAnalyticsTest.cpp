/*
 * Checks that the page's analytics functions do nothing but return true off the web target, and
 * that on it they record starts and events and deliver the scripted start answer in a later frame.
 * The start answer goes to a listener component registered under "Analytics" and "_OnInit", so the
 * listener must exist before the frames run.
 */
#include "platform/sdk/WebPageAnalytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::WebPageAnalytics;
using platform::WebPageAnalyticsEvent;

class Listener : public platform::Behaviour {
public:
    std::vector<std::string> answers;
};

class WebPageAnalyticsTest : public campz::test::EngineFixture {
protected:
    WebPageAnalytics& page() { return engine().System<WebPageAnalytics>(); }
    Listener& Listen() {
        Listener& listener = platform::GameObject::Create("Analytics").AddComponent<Listener>();
        // The callback refers to the listener itself, which lives as long as its object in the
        // engine.
        page().RegisterReceiver(listener, "_OnInit",
                                [&listener](const std::string& json) { listener.answers.push_back(json); });
        return listener;
    }
    // The && chain stops at the first false, so a true result means that all five functions ran
    // and each returned true.
    bool CallEveryFunction() {
        return page().Analytics_IsReady() && page().Analytics_Init_Async("Analytics", "_OnInit", "{}") &&
               page().Analytics_LogEvent("e", R"({"k":"v"})") && page().Analytics_SetUserId("u") &&
               page().Analytics_SetUserProperty("p", "v");
    }
};

TEST_F(WebPageAnalyticsTest, OffTheWebTargetEveryFunctionDoesNothingAndAnswersTrue) {
    Listener& listener = Listen();
    // Scripted here so that the missing answer is due to the target.
    page().initAnswer(WebPageAnalytics::kStartedAnswer);
    EXPECT_TRUE(CallEveryFunction());
    engine().RunFrames(2);
    EXPECT_TRUE(page().starts().empty());
    EXPECT_TRUE(page().Events().empty());
    EXPECT_TRUE(listener.answers.empty());
}

TEST_F(WebPageAnalyticsTest, OnTheWebTargetTheStartAndEventsAreRecordedAndTheStartAnsweredAsScripted) {
    engine().application().target(platform::BuildTarget::Web);
    Listener& listener = Listen();
    EXPECT_TRUE(CallEveryFunction());
    engine().RunFrames(2);
    EXPECT_TRUE(listener.answers.empty());  // unscripted: silence

    // The answer is passed on unparsed, so even text that is no JSON must arrive unchanged.
    page().initAnswer("not json");
    EXPECT_TRUE(page().Analytics_Init_Async("Analytics", "_OnInit", R"({"apiKey":null})"));
    EXPECT_TRUE(listener.answers.empty());
    engine().Step();
    EXPECT_EQ(listener.answers, std::vector<std::string>{"not json"});
    // One start came from CallEveryFunction and one from the direct call, so entry 1 is the
    // latter.
    ASSERT_EQ(page().starts().size(), 2u);
    EXPECT_EQ(page().starts().entries()[1].settingsJson, R"({"apiKey":null})");
    // The user id and user property calls succeed but add no event.
    EXPECT_EQ(page().Events(), (std::vector<WebPageAnalyticsEvent>{{"e", R"({"k":"v"})"}}));
}

}  // namespace
