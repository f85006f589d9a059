/*
 * Checks how visibility messages from the host page become focus reports. A message is JSON text
 * whose state and eventType decide between a loss, a gain and no report, together with a mark,
 * wasHidden, that remembers an earlier hidden message. InitAsync supplies the handler and asks the
 * host to start sending, so messages before it have no effect. Most tests call
 * _OnVisibilityChanged directly; one sends through the bridge to cover delivery by object and
 * method name.
 */
#include "framework/system/SystemToss.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/TossHostBridge.h"
#include "tests/support/EngineFixture.h"

namespace {

using OrvaneLib::SystemToss;

// Pastes both arguments into the text without escaping, so they must not contain quotes or
// backslashes.
std::string Message(const std::string& state, const std::string& eventType) {
    return R"({"state":")" + state + R"(","eventType":")" + eventType +
           R"(","hidden":false,"ts":1714555800123.5,"error":""})";
}

const std::string kHidden = Message("hidden", "visibilitychange");

class SystemTossTest : public campz::test::EngineFixture {
protected:
    // The object's name matters: the host addresses its messages to "System", and the bridge test
    // sends to that name.
    SystemToss& MakeToss() { return platform::GameObject::Create("System").AddComponent<SystemToss>(); }
    void Start(SystemToss& toss) {
        toss.InitAsync([this](bool isFocus) { reports.push_back(isFocus); }).Result();
    }

    std::vector<bool> reports;
};

// An empty report differs from false: none expects no handler call at all, false expects one call
// that reports a loss. hiddenAfter is the mark once the message has been handled.
struct VisibilityCase {
    const char* name;
    bool hiddenBefore;  // a ("hidden", "visibilitychange") message came first
    std::string message;
    std::optional<bool> report;  // none: the handler is not called
    bool hiddenAfter;
};

void PrintTo(const VisibilityCase& c, std::ostream* out) {
    *out << c.name;
}

class SystemTossRuleTest : public SystemTossTest, public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(SystemTossRuleTest, AMessageReportsAsTheRuleSays) {
    const VisibilityCase& c = GetParam();
    SystemToss& toss = MakeToss();
    Start(toss);
    if (c.hiddenBefore) {
        toss._OnVisibilityChanged(kHidden);
        ASSERT_TRUE(toss.wasHidden());
        // Drops the loss reported during the setup, so the comparison below sees just the message
        // under test.
        reports.clear();
    }
    // Capturing begins after the setup. The empty log expected below applies to the malformed
    // texts too, which are to be ignored silently.
    const platform::LogCapture log;

    toss._OnVisibilityChanged(c.message);

    EXPECT_EQ(reports, c.report ? std::vector<bool>{*c.report} : std::vector<bool>{});
    EXPECT_EQ(toss.wasHidden(), c.hiddenAfter);
    EXPECT_TRUE(log.Lines().empty());
}

// The rows spell out the rule. A state other than "visible" is a loss, and "hidden" also sets the
// mark. With "visible", focus and pageshow are gains that clear the mark, blur and init are gains
// that leave it, and visibilitychange is a gain that clears it if the mark was set and is ignored
// otherwise. Text that cannot be read as an object with a text state gives no report and leaves
// the mark alone.
INSTANTIATE_TEST_SUITE_P(
    Messages, SystemTossRuleTest,
    ::testing::Values(
        VisibilityCase{"HiddenIsALossAndMarksHidden", false, kHidden, false, true},
        VisibilityCase{"HiddenPagehideIsALoss", false, Message("hidden", "pagehide"), false, true},
        VisibilityCase{"VisibleAfterHiddenIsAGainAndClears", true, Message("visible", "visibilitychange"),
                       true, false},
        VisibilityCase{"VisibleWithoutHiddenIsIgnored", false, Message("visible", "visibilitychange"),
                       std::nullopt, false},
        VisibilityCase{"BlurIsAGainAndKeepsTheMark", true, Message("visible", "blur"), true, true},
        VisibilityCase{"InitIsAGainAndKeepsTheMark", true, Message("visible", "init"), true, true},
        VisibilityCase{"InitWithoutHiddenIsAGain", false, Message("visible", "init"), true, false},
        VisibilityCase{"FocusIsAGainAndClears", true, Message("visible", "focus"), true, false},
        VisibilityCase{"PageshowIsAGainAndClears", true, Message("visible", "pageshow"), true, false},
        VisibilityCase{"AnotherVisibleEventIsIgnored", true, Message("visible", "resize"), std::nullopt,
                       true},
        VisibilityCase{"AnotherStateIsALoss", true, Message("prerender", "visibilitychange"), false, true},
        VisibilityCase{"AnEmptyStateIsALoss", false, "{}", false, false},
        VisibilityCase{"OnlyTheTwoKeysCount", false, R"({"state":"visible","eventType":"focus","extra":[1]})",
                       true, false},
        VisibilityCase{"NotJson", true, "visible", std::nullopt, true},
        VisibilityCase{"EmptyText", true, "", std::nullopt, true},
        VisibilityCase{"Null", true, "null", std::nullopt, true},
        VisibilityCase{"NotAnObject", true, R"(["visible","focus"])", std::nullopt, true},
        VisibilityCase{"AStateThatIsNoText", true, R"({"state":5,"eventType":"focus"})", std::nullopt, true},
        VisibilityCase{"CutOff", true, R"({"state":"visible","eventType":"fo)", std::nullopt, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SystemTossTest, StartAsksTheHostForThisObjectsMessagesAndEarlierMessagesAreDropped) {
    SystemToss& toss = MakeToss();
    // Sent before the start: the message must not even set the mark, or a later visibilitychange
    // would count as a return.
    toss._OnVisibilityChanged(kHidden);
    EXPECT_FALSE(toss.wasHidden());

    Start(toss);
    const auto observers = engine().System<platform::TossHostBridge>().CallsOf("AIT_StartObserveVisibility");
    ASSERT_EQ(observers.size(), 1u);
    EXPECT_EQ(observers[0].receiver, (platform::HostCallbackTarget{"System", "_OnVisibilityChanged"}));
    toss._OnVisibilityChanged(kHidden);
    EXPECT_EQ(reports, std::vector<bool>{false});
}

TEST_F(SystemTossTest, TheHostsMessagesArriveThroughTheBridgeInALaterFrame) {
    SystemToss& toss = MakeToss();
    Start(toss);
    auto& bridge = engine().System<platform::TossHostBridge>();
    bridge.Send({"System", "_OnVisibilityChanged"}, kHidden);
    // Sending does not call the object at once; the report appears after the next engine step.
    EXPECT_TRUE(reports.empty());
    engine().Step();
    EXPECT_EQ(reports, std::vector<bool>{false});
    EXPECT_TRUE(toss.wasHidden());
}

TEST_F(SystemTossTest, AFailingHandlerIsDroppedAndTheNextMessageStillCounts) {
    SystemToss& toss = MakeToss();
    int calls = 0;
    toss.InitAsync([&calls](bool) {
            ++calls;
            // Throws on each call, so both messages below meet a failing handler.
            throw std::runtime_error("subscriber failed");
        })
        .Result();
    const platform::LogCapture log;

    EXPECT_NO_THROW(toss._OnVisibilityChanged(kHidden));
    // A visible visibilitychange is reported only if the mark is set, so the second call also
    // proves that the first message set it although its handler threw.
    EXPECT_NO_THROW(toss._OnVisibilityChanged(Message("visible", "visibilitychange")));
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(toss.wasHidden());
    EXPECT_TRUE(log.Texts(platform::LogLevel::Error).empty());
}

}  // namespace
