/*
 * Plays the host app's side of the bridge for UtilToss. A test scripts the answer of a named host
 * function, makes the request, runs frames until its task completes, and then checks the result,
 * the recorded host calls and the insets kept. Answers can also be sent straight to a callback of
 * the object named "Util", arriving in the next frame. An answer must be scripted before the
 * request that uses it, and several for one function are used up in order. Time-outs are reached
 * by moving the clock, not by waiting.
 */
#include "framework_services/util/UtilToss.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework_services/util/UtilManager.h"
#include "platform/Log.h"
#include "platform/device/Screen.h"
#include "platform/device/UrlOpener.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/TossHostBridge.h"
#include "platform/tasks/CancellationToken.h"
#include "tests/framework_services/ServicesTest.h"
#include "tests/framework_services/util/ExpectInsets.h"

namespace {

using campz::test::ExpectInsets;
using OrvaneLib::OsType;
using OrvaneLib::UtilToss;
using platform::HostCallbackTarget;
using platform::Rect;
using platform::Task;
using platform::TossHostBridge;
using Insets = OrvaneLib::IUtilManager::SafeAreaRawInsets;

constexpr std::int64_t kNsPerMs = 1'000'000;

// Builds the host's JSON. The parameters run top, left, right, bottom, the same order as the
// expected insets in the tests, while the JSON lists bottom second; its fields are told apart by
// name.
std::string SafeAreaAnswer(float top, float left, float right, float bottom, float windowWidth = 390.f,
                           float windowHeight = 844.f) {
    return R"({"top":)" + std::to_string(top) + R"(,"bottom":)" + std::to_string(bottom) + R"(,"left":)" +
           std::to_string(left) + R"(,"right":)" + std::to_string(right) + R"(,"windowWidth":)" +
           std::to_string(windowWidth) + R"(,"windowHeight":)" + std::to_string(windowHeight) + "}";
}

// A UtilToss on the object "Util" inside a scripted host app, on a 1080 × 2400 screen.
class UtilTossTest : public campz::test::ServicesTest {
protected:
    void SetUp() override {
        engine().application().target(platform::BuildTarget::HostApp);
        // The screen is far larger than the 390 × 844 window in the answers, so a rectangle
        // measured on the wrong one of the two shows up.
        engine().System<platform::Screen>().size({1080.f, 2400.f});
    }

    TossHostBridge& host() { return engine().System<TossHostBridge>(); }
    // Created on first use. The name matters, because the host addresses its callbacks by object
    // name; tests that create their own "Util" do not call this, so one object at a time answers
    // to it.
    UtilToss& util() {
        if (util_ == nullptr) {
            util_ = &platform::GameObject::Create("Util").AddComponent<UtilToss>();
        }
        return *util_;
    }
    void Answer(const std::string& function, const std::string& json) { host().Script(function, {{json}}); }
    // Scripts a bridge call that throws instead of answering.
    void Fail(const std::string& function) { host().Script(function, {{}, true}); }
    // Delivered in the next frame, as the host sends it.
    void Send(const std::string& method, const std::string& json) { host().Send({"Util", method}, json); }

    // A started UtilToss whose host runs on `os` ("android", "ios") and reports the safe area given.
    void Start(const std::string& os, const std::string& safeArea) {
        Answer("AIT_GetPlatformOS", R"({"os":")" + os + R"("})");
        Answer("AIT_GetSafeArea", safeArea);
        Finish(util().InitAsync());
    }

    // Moves real time on by `ms` and runs one frame.
    void PassRealTime(std::int64_t ms) {
        // The whole span is added before the single frame, so a deadline inside it is noticed in
        // that frame.
        clock().Advance(ms * kNsPerMs);
        engine().Step();
    }

private:
    UtilToss* util_ = nullptr;
};

enum class Ask { Clipboard, Os, AwakeOn, AwakeOff };

// Results are compared as text, "true" or "false" for the Boolean requests and the system's name
// for the other, so that one table holds them all.
struct AnswerCase {
    const char* label;
    Ask ask;
    std::string answer;
    std::string expected;
};

TEST_F(UtilTossTest, EachAnswerIsReadAsTheHostsTableSaysAndUnreadableOnesFail) {
    // Clipboard and keep-awake succeed only on a Boolean true. The system is less strict: a
    // readable answer without an error gives iOS unless it says exactly "android", so "windows"
    // and {} both end as iOS. Unknown is left for an answer that cannot be read, has the wrong
    // type or carries a non-empty error.
    const std::vector<AnswerCase> cases = {
        {"clipboard ok", Ask::Clipboard, R"({"ok":true})", "true"},
        {"clipboard refused", Ask::Clipboard, R"({"ok":false,"error":"DENIED"})", "false"},
        {"clipboard without ok", Ask::Clipboard, "{}", "false"},
        {"clipboard ok of another type", Ask::Clipboard, R"({"ok":"yes"})", "false"},
        {"clipboard not json", Ask::Clipboard, "ok", "false"},
        {"clipboard empty", Ask::Clipboard, "", "false"},
        {"clipboard null", Ask::Clipboard, "null", "false"},
        {"os android", Ask::Os, R"({"os":"android"})", "Android"},
        {"os android with an empty error", Ask::Os, R"({"os":"android","error":""})", "Android"},
        {"os ios", Ask::Os, R"({"os":"ios"})", "iOS"},
        {"os Android with a capital", Ask::Os, R"({"os":"Android"})", "iOS"},
        {"os of another system", Ask::Os, R"({"os":"windows"})", "iOS"},
        {"os missing", Ask::Os, "{}", "iOS"},
        {"os android with an error", Ask::Os, R"({"os":"android","error":"NO_OS"})", "Unknown"},
        {"os not json", Ask::Os, "android", "Unknown"},
        {"os null", Ask::Os, "null", "Unknown"},
        {"os of another type", Ask::Os, R"({"os":5})", "Unknown"},
        {"keep awake on", Ask::AwakeOn, R"({"enabled":true})", "true"},
        {"keep awake on with an error", Ask::AwakeOn, R"({"enabled":true,"error":"E"})", "false"},
        {"keep awake unreadable", Ask::AwakeOn, "[true]", "false"},
        {"keep awake off is the state, not success", Ask::AwakeOff, R"({"enabled":false})", "false"},
        {"keep awake off still on", Ask::AwakeOff, R"({"enabled":true})", "true"},
    };
    for (const AnswerCase& c : cases) {
        std::string result;
        switch (c.ask) {
            case Ask::Clipboard:
                Answer("AIT_SetClipboardText", c.answer);
                result = Finish(util().SetClipboardTextAsync("UID-1")) ? "true" : "false";
                break;
            case Ask::Os:
                Answer("AIT_GetPlatformOS", c.answer);
                result = OrvaneLib::OsTypeName(Finish(util().GetPlatformOSAsync()));
                break;
            case Ask::AwakeOn:
            case Ask::AwakeOff:
                Answer("AIT_SetScreenAwakeMode", c.answer);
                result = Finish(util().SetScreenAwakeModeAsync(c.ask == Ask::AwakeOn)) ? "true" : "false";
                break;
        }
        EXPECT_EQ(result, c.expected) << c.label;
    }
    // Every request names this object and its own receiver, with its arguments.
    const std::vector<platform::TossHostCall> clipboard = host().CallsOf("AIT_SetClipboardText");
    // Stops the test here if no call was recorded, as the lines below index the first one.
    ASSERT_FALSE(clipboard.empty());
    EXPECT_EQ(clipboard[0].receiver, (HostCallbackTarget{"Util", "_OnSetClipboardText"}));
    EXPECT_EQ(clipboard[0].arguments, std::vector<std::string>{"UID-1"});
    EXPECT_EQ(host().CallsOf("AIT_GetPlatformOS").at(0).receiver,
              (HostCallbackTarget{"Util", "_OnGetPlatformOS"}));
    const std::vector<platform::TossHostCall> awake = host().CallsOf("AIT_SetScreenAwakeMode");
    EXPECT_EQ(awake.front().receiver, (HostCallbackTarget{"Util", "_OnSetScreenAwakeMode"}));
    // This relies on the order of the table: the requests to switch on come first and those to
    // switch off last.
    EXPECT_EQ(awake.front().arguments, std::vector<std::string>{"true"});
    EXPECT_EQ(awake.back().arguments, std::vector<std::string>{"false"});
}

// A request that takes one caller at a time, with the callback that delivers its answer.
struct BusyCase {
    const char* function;
    const char* method;
    std::function<Task<bool>(UtilToss&)> ask;
    const char* answer;
};

TEST_F(UtilTossTest, ASecondRequestWhileOneWaitsAnswersFalseAtOnceAndTheFirstGetsItsOwnAnswer) {
    const std::vector<BusyCase> cases = {
        {"AIT_SetClipboardText", "_OnSetClipboardText",
         [](UtilToss& u) { return u.SetClipboardTextAsync("a"); }, R"({"ok":true})"},
        {"AIT_SetScreenAwakeMode", "_OnSetScreenAwakeMode",
         [](UtilToss& u) { return u.SetScreenAwakeModeAsync(true); }, R"({"enabled":true})"},
    };
    for (const BusyCase& c : cases) {
        // Nothing is scripted for the function yet, so this request stays waiting until the answer
        // is sent by hand.
        const Task<bool> first = c.ask(util());
        engine().RunFrames(3);
        const Task<bool> second = c.ask(util());
        // Checked without running a frame in between: the refusal is there as soon as the call
        // returns.
        ASSERT_TRUE(second.IsCompleted()) << c.function;
        EXPECT_FALSE(second.Result()) << c.function;
        // The refused request never reached the host.
        EXPECT_EQ(host().CallsOf(c.function).size(), 1u) << c.function;

        Send(c.method, c.answer);
        EXPECT_TRUE(Finish(first)) << c.function;
        // The mark went with the answer: the next request is sent.
        Answer(c.function, c.answer);
        EXPECT_TRUE(Finish(c.ask(util()))) << c.function;
        // Two calls for three requests: the first and the last.
        EXPECT_EQ(host().CallsOf(c.function).size(), 2u) << c.function;
    }
}

TEST_F(UtilTossTest, ASilentHostGivesEachRequestsFailedAnswerAfterTenSecondsOfRealTime) {
    const platform::LogCapture log;
    const Task<bool> clipboard = util().SetClipboardTextAsync("a");
    const Task<OsType> os = util().GetPlatformOSAsync();
    const Task<bool> awake = util().SetScreenAwakeModeAsync(true);
    // 9.9 s stays just short of the ten-second limit, and the further 0.2 s makes 10.1 s, just
    // past it. All three requests began at the same clock time, so they run out together.
    PassRealTime(9'900);
    EXPECT_FALSE(clipboard.IsCompleted() || os.IsCompleted() || awake.IsCompleted());
    PassRealTime(200);
    ASSERT_TRUE(clipboard.IsCompleted() && os.IsCompleted() && awake.IsCompleted());
    EXPECT_FALSE(clipboard.Result());
    EXPECT_EQ(os.Result(), OsType::Unknown);
    EXPECT_FALSE(awake.Result());
    // One warning for each request, naming the callback that was waited for.
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning).size(), 3u);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "\"_OnGetPlatformOS\""));

    // The marks went with the time-out.
    Answer("AIT_SetClipboardText", R"({"ok":true})");
    Answer("AIT_SetScreenAwakeMode", R"({"enabled":true})");
    EXPECT_TRUE(Finish(util().SetClipboardTextAsync("b")));
    EXPECT_TRUE(Finish(util().SetScreenAwakeModeAsync(true)));
}

TEST_F(UtilTossTest, ABridgeCallThatThrowsFailsItsOperationAndClearsTheMark) {
    Fail("AIT_SetClipboardText");
    Fail("AIT_GetPlatformOS");
    Fail("AIT_SetScreenAwakeMode");
    // A call that throws reaches the caller as an exception, unlike a refusal or a time-out, which
    // end in an ordinary failed answer.
    EXPECT_THROW(Finish(util().SetClipboardTextAsync("a")), std::runtime_error);
    EXPECT_THROW(Finish(util().GetPlatformOSAsync()), std::runtime_error);
    EXPECT_THROW(Finish(util().SetScreenAwakeModeAsync(true)), std::runtime_error);

    Answer("AIT_SetClipboardText", R"({"ok":true})");
    EXPECT_TRUE(Finish(util().SetClipboardTextAsync("a")));
    // The call that threw is recorded as well, so the retry is the second.
    EXPECT_EQ(host().CallsOf("AIT_SetClipboardText").size(), 2u);

    // A failing start fails the start.
    UtilToss& other = platform::GameObject::Create("Util2").AddComponent<UtilToss>();
    // The system is answered so that the watcher's failure is the one that ends the start.
    Answer("AIT_GetPlatformOS", R"({"os":"ios"})");
    Fail("AIT_InitSafeAreaWatcher");
    EXPECT_THROW(Finish(other.InitAsync()), std::runtime_error);
}

struct SafeAreaCase {
    const char* os;
    Insets extraButton;
};

TEST_F(UtilTossTest, TheSafeAreaKeepsTheHostsInsetsWidensThemByTheHostsSystemAndMeasuresOnThisScreen) {
    // The host reports 24 at the top and 0 at the right. Android adds 10 to the top (34) and iOS
    // adds 5 (29); both add 10 to the right, and the left and bottom stay as they are.
    const SafeAreaCase cases[] = {{"android", {34.f, 0.f, 10.f, 34.f, 390.f, 844.f}},
                                  {"ios", {29.f, 0.f, 10.f, 34.f, 390.f, 844.f}}};
    for (const SafeAreaCase& c : cases) {
        // A new component for each system, since the widening follows the system read during the
        // start.
        UtilToss& util = platform::GameObject::Create("Util").AddComponent<UtilToss>();
        Answer("AIT_GetPlatformOS", R"({"os":")" + std::string(c.os) + R"("})");
        Answer("AIT_GetSafeArea", SafeAreaAnswer(24.f, 0.f, 0.f, 34.f));
        Finish(util.InitAsync());

        EXPECT_TRUE(util.HasExtraButton());
        ExpectInsets(util.SafeAreaRaw(), {24.f, 0.f, 0.f, 34.f, 390.f, 844.f}, c.os);
        ExpectInsets(util.ExtraButtonSafeAreaRaw(), c.extraButton, c.os);
        // The platform's screen, not the answer's window.
        EXPECT_EQ(util.SafeAreaRect(), (Rect{0.f, 34.f, 1080.f, 2400.f - 58.f})) << c.os;
        platform::Object::Destroy(util.gameObject());
        // Runs the destruction, so that the next round's object is the only one named "Util".
        engine().Step();
    }
    const auto watcher = host().CallsOf("AIT_InitSafeAreaWatcher");
    // One watcher for each of the two starts. Its answers go to a different callback from that of
    // the first safe area.
    ASSERT_EQ(watcher.size(), 2u);
    EXPECT_EQ(watcher[0].receiver, (HostCallbackTarget{"Util", "_OnSafeArea"}));
    EXPECT_EQ(host().CallsOf("AIT_GetSafeArea").at(0).receiver,
              (HostCallbackTarget{"Util", "_OnInitSafeArea"}));
}

TEST_F(UtilTossTest, TheWatchersLaterAnswersApplyTheSameRuleAndUnreadableOnesChangeNothing) {
    Start("android", SafeAreaAnswer(24.f, 0.f, 0.f, 34.f));
    Send("_OnSafeArea", SafeAreaAnswer(0.f, 44.f, 44.f, 21.f, 844.f, 390.f));
    engine().Step();
    ExpectInsets(util().SafeAreaRaw(), {0.f, 44.f, 44.f, 21.f, 844.f, 390.f}, "turned");
    // Android's widening again, on the new insets: the top goes from 0 to 10 and the right from 44
    // to 54.
    ExpectInsets(util().ExtraButtonSafeAreaRaw(), {10.f, 44.f, 54.f, 21.f, 844.f, 390.f}, "turned");
    // The rectangle starts at the left and bottom insets and is measured on the 1080 × 2400
    // screen: 1080 − 44 − 44 = 992 wide and 2400 − 0 − 21 = 2379 high.
    EXPECT_EQ(util().SafeAreaRect(), (Rect{44.f, 21.f, 1080.f - 88.f, 2400.f - 21.f}));

    const platform::LogCapture log;
    // A single field of the wrong type is enough for the whole answer to be dropped.
    for (const char* unreadable : {"", "null", "not json", "[1,2]", R"({"top":"high"})"}) {
        Send("_OnSafeArea", unreadable);
    }
    engine().Step();
    ExpectInsets(util().SafeAreaRaw(), {0.f, 44.f, 44.f, 21.f, 844.f, 390.f}, "after unreadable");
    EXPECT_EQ(util().SafeAreaRect(), (Rect{44.f, 21.f, 1080.f - 88.f, 2400.f - 21.f}));
    // A later answer that cannot be read is passed over without a log line, while the same kind of
    // answer fails a start.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(UtilTossTest, AnUnusableFirstSafeAreaFailsTheStart) {
    for (const char* unusable : {"not json", "null", "[24,0,0,34]", ""}) {
        UtilToss& util = platform::GameObject::Create("Util").AddComponent<UtilToss>();
        Answer("AIT_GetPlatformOS", R"({"os":"ios"})");
        Answer("AIT_GetSafeArea", unusable);
        const Task<void> start = util.InitAsync();
        // Waits without taking the result, so that the exception first comes out of Result()
        // inside the try block, where its text can be compared.
        RunUntil([&] { return start.IsCompleted(); });
        try {
            start.Result();
            ADD_FAILURE() << "the start did not fail on " << unusable;
        } catch (const std::runtime_error& failure) {
            EXPECT_STREQ(failure.what(), "Invalid SafeArea") << unusable;
        }
        platform::Object::Destroy(util.gameObject());
        engine().Step();
    }
}

TEST_F(UtilTossTest, ASilentHostLetsTheStartGoOnWithTheWholeScreenAndAWarning) {
    const platform::LogCapture log;
    const Task<void> start = util().InitAsync();
    // The start asks for the system first and for the safe area only after that wait has ended, so
    // the two limits add up to 20 s.
    PassRealTime(10'000);  // the system
    EXPECT_FALSE(start.IsCompleted());
    EXPECT_EQ(util().osType(), OsType::Unknown);
    PassRealTime(9'900);  // the safe area
    EXPECT_FALSE(start.IsCompleted());
    PassRealTime(200);
    // 10 + 9.9 + 0.2 = 20.1 s have now passed, just beyond the second limit.
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_NO_THROW(start.Result());
    ExpectInsets(util().SafeAreaRaw(), {0.f, 0.f, 0.f, 0.f, 1080.f, 2400.f}, "whole screen");
    // An Unknown system is widened like iOS, with 5 at the top and 10 at the right, here on insets
    // of 0.
    ExpectInsets(util().ExtraButtonSafeAreaRaw(), {5.f, 0.f, 10.f, 0.f, 1080.f, 2400.f}, "whole screen");
    EXPECT_EQ(util().SafeAreaRect(), (Rect{0.f, 0.f, 1080.f, 2400.f}));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "the whole screen is the safe area"));

    // A first answer that comes after all still applies.
    Send("_OnInitSafeArea", SafeAreaAnswer(24.f, 0.f, 0.f, 34.f));
    engine().Step();
    ExpectInsets(util().SafeAreaRaw(), {24.f, 0.f, 0.f, 34.f, 390.f, 844.f}, "late");
}

TEST_F(UtilTossTest, OpeningFollowsTheAppsAddressRuleAndTheRestGoToTheBridge) {
    // Makes the command "true", which does nothing and succeeds, the program for opening
    // addresses, so that no browser starts.
    engine().System<platform::UrlOpener>().program("true");
    util().OpenURL("");
    util().OpenURL("javascript:alert(1)");
    util().OpenURL("file:///etc/passwd");
    // None of the three addresses above is handed to the host; the https one below is passed on
    // unchanged.
    EXPECT_TRUE(host().CallsOf("AIT_OpenURL").empty());
    util().OpenURL("https://example.com/notice");
    const auto opened = host().CallsOf("AIT_OpenURL");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].arguments, std::vector<std::string>{"https://example.com/notice"});

    util().SetLandscape();
    util().SetPortrait();
    EXPECT_EQ(host().CallsOf("AIT_SetLandscape").size(), 1u);
    EXPECT_EQ(host().CallsOf("AIT_SetPortrait").size(), 1u);
    util().QuitApp();
    // Quitting does both: it closes the host's view and asks the application to quit.
    EXPECT_EQ(host().CallsOf("AIT_CloseView").size(), 1u);
    EXPECT_TRUE(engine().application().quitRequested());
}

TEST_F(UtilTossTest, TheUtilityManagerOfTheHostAppAsksTheSystemTwiceAndTurnsTheScreenThroughTheHost) {
    // The two system answers differ on purpose: the first is used by the component's own start,
    // the second by the manager, and the checks below tell them apart.
    Answer("AIT_GetPlatformOS", R"({"os":"ios"})");
    Answer("AIT_GetSafeArea", SafeAreaAnswer(24.f, 0.f, 0.f, 34.f));
    Answer("AIT_GetPlatformOS", R"({"os":"android"})");
    OrvaneLib::UtilManager& manager = *OrvaneLib::UtilManager::Instance();
    Finish(manager.InitAsync(OrvaneLib::OrientationType::Landscape));

    const auto* toss = manager.gameObject().GetComponentInChildren<UtilToss>();
    ASSERT_NE(toss, nullptr);
    EXPECT_EQ(toss->gameObject().name(), "Util");
    EXPECT_EQ(host().CallsOf("AIT_GetPlatformOS").size(), 2u);
    // The start's own reading decides the extra button; the manager keeps the second.
    EXPECT_EQ(toss->osType(), OsType::iOS);
    EXPECT_EQ(manager.OsType(), OsType::Android);
    // The top is 24 + 5 = 29, the widening for iOS, although the manager itself reports Android,
    // for which it would be 34.
    ExpectInsets(manager.ExtraButtonSafeAreaRaw(), {29.f, 0.f, 10.f, 34.f, 390.f, 844.f}, "manager");
    EXPECT_TRUE(manager.HasExtraButton());
    EXPECT_EQ(host().CallsOf("AIT_SetLandscape").size(), 1u);
    // The platform's own orientation is left as it was; landscape is requested from the host
    // alone.
    EXPECT_EQ(engine().System<platform::Screen>().orientation(), platform::ScreenOrientation::AutoRotation);
}

}  // namespace
