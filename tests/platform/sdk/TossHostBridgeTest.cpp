/*
 * Drives the bridge's AIT_ calls and its answers through a test engine, and checks what is
 * recorded, what reaches a receiver and what is dropped. A probe component registers under its
 * object's name and a method name, so an answer addressed to that pair lands in its list. Answers
 * come in two ways: queued beforehand with Script and used up by the matching call, or pushed with
 * Send without a call. Both need a frame to run before the result can be checked. The build target
 * decides how a call behaves, so tests of scripted answers switch to the host app first.
 */
#include "platform/sdk/TossHostBridge.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/device/UrlOpener.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::BuildTarget;
using platform::HostCallbackTarget;
using platform::TossHostBridge;
using platform::TossHostCall;
using platform::TossHostReply;

// A component that takes the answers of one method of its object, with the frame each came in.
class AnswerProbe : public platform::Behaviour {
public:
    // Registers this component for one method; the object part of the address comes from the
    // component passed in. The callback holds `this` and a reference to the current engine, so it
    // must not run once the component is gone. The test with the destroyed object covers that
    // case.
    void Listen(std::string method) {
        platform::Engine& engine = platform::Engine::Current();
        engine.System<TossHostBridge>().RegisterReceiver(*this, std::move(method),
                                                         [this, &engine](const std::string& json) {
                                                             answers.push_back(json);
                                                             frames.push_back(engine.time().frameCount);
                                                         });
    }

    // The JSON text of each answer, unparsed, in order of arrival.
    std::vector<std::string> answers;
    // Grows in step with `answers`: frames[i] is the frame in which answers[i] arrived.
    std::vector<std::int64_t> frames;
};

class TossHostBridgeTest : public campz::test::EngineFixture {
protected:
    TossHostBridge& bridge() { return engine().System<TossHostBridge>(); }
    // Makes a new object on each call, which owns the probe, so the returned reference holds as
    // long as that object is not destroyed.
    AnswerProbe& Probe(const std::string& objectName, const std::string& method) {
        AnswerProbe& probe = platform::GameObject::Create(objectName).AddComponent<AnswerProbe>();
        probe.Listen(method);
        return probe;
    }
    // Must run before the calls under test, because the bridge's reaction to a call depends on the
    // target.
    void OnHost() { engine().application().target(BuildTarget::HostApp); }
};

// One row of the table: a call, the name it is recorded under, and the receiver and arguments the
// record must hold.
struct CallCase {
    const char* function;
    std::function<void(TossHostBridge&)> call;
    // Empty for functions that take no object and method name, such as AIT_CloseView.
    std::optional<HostCallbackTarget> receiver;
    // Arguments are recorded as text whatever their type: the bool true becomes "true" and the
    // amount -3 becomes "-3".
    std::vector<std::string> arguments;
};

TEST_F(TossHostBridgeTest, EveryFunctionIsRecordedWithItsReceiverAndArguments) {
    // The `true` command exits with success and does nothing, so the AIT_OpenURL row starts no
    // real browser.
    engine().System<platform::UrlOpener>().program("true");
    const HostCallbackTarget util{"Util", "_OnX"};
    const std::vector<CallCase> cases = {
        {"AIT_LoadInterstitial",
         [](auto& b) { b.AIT_LoadInterstitial("Ads", "_OnAdEvent", "unit-1"); },
         HostCallbackTarget{"Ads", "_OnAdEvent"},
         {"unit-1"}},
        {"AIT_LoadRewarded",
         [](auto& b) { b.AIT_LoadRewarded("Ads", "_OnAdEvent", "unit-2"); },
         HostCallbackTarget{"Ads", "_OnAdEvent"},
         {"unit-2"}},
        {"AIT_EnsureAndShowInterstitial",
         [](auto& b) { b.AIT_EnsureAndShowInterstitial("Ads", "_OnAdEvent", "u"); },
         HostCallbackTarget{"Ads", "_OnAdEvent"},
         {"u"}},
        {"AIT_EnsureAndShowRewarded",
         [](auto& b) { b.AIT_EnsureAndShowRewarded("Ads", "_OnAdEvent", "v"); },
         HostCallbackTarget{"Ads", "_OnAdEvent"},
         {"v"}},
        {"AIT_SetClipboardText",
         [](auto& b) { b.AIT_SetClipboardText("Util", "_OnX", "uid 7"); },
         util,
         {"uid 7"}},
        {"AIT_GetPlatformOS", [](auto& b) { b.AIT_GetPlatformOS("Util", "_OnX"); }, util, {}},
        {"AIT_SetScreenAwakeMode",
         [](auto& b) { b.AIT_SetScreenAwakeMode("Util", "_OnX", true); },
         util,
         {"true"}},
        {"AIT_GetSafeArea", [](auto& b) { b.AIT_GetSafeArea("Util", "_OnX"); }, util, {}},
        {"AIT_InitSafeAreaWatcher", [](auto& b) { b.AIT_InitSafeAreaWatcher("Util", "_OnX"); }, util, {}},
        {"AIT_OpenGameCenterLeaderboard",
         [](auto& b) { b.AIT_OpenGameCenterLeaderboard("Lb", "_OnOpenLeaderboard"); },
         HostCallbackTarget{"Lb", "_OnOpenLeaderboard"},
         {}},
        {"AIT_SubmitGameCenterLeaderBoardScore",
         [](auto& b) { b.AIT_SubmitGameCenterLeaderBoardScore("Lb", "_OnSubmitScore", "1200"); },
         HostCallbackTarget{"Lb", "_OnSubmitScore"},
         {"1200"}},
        {"AIT_StartContactsViral",
         [](auto& b) { b.AIT_StartContactsViral("Fr", "_OnContactsViralEvent", "m-1"); },
         HostCallbackTarget{"Fr", "_OnContactsViralEvent"},
         {"m-1"}},
        {"AIT_GrantPromotionRewardForGame",
         [](auto& b) { b.AIT_GrantPromotionRewardForGame("Pr", "_OnPromotionEvent", "CODE", -3); },
         HostCallbackTarget{"Pr", "_OnPromotionEvent"},
         {"CODE", "-3"}},
        {"AIT_OpenURL",
         [](auto& b) { b.AIT_OpenURL("https://example.com/a"); },
         std::nullopt,
         {"https://example.com/a"}},
        {"AIT_CloseView", [](auto& b) { b.AIT_CloseView(); }, std::nullopt, {}},
        {"AIT_SetLandscape", [](auto& b) { b.AIT_SetLandscape(); }, std::nullopt, {}},
        {"AIT_SetPortrait", [](auto& b) { b.AIT_SetPortrait(); }, std::nullopt, {}},
        {"AIT_StartObserveVisibility",
         [](auto& b) { b.AIT_StartObserveVisibility("System", "_OnV"); },
         HostCallbackTarget{"System", "_OnV"},
         {}},
        {"AIT_GetUserKeyForGame",
         [](auto& b) { b.AIT_GetUserKeyForGame("Account", "_OnK"); },
         HostCallbackTarget{"Account", "_OnK"},
         {}},
    };
    // All rows share one bridge and its record keeps growing, so each function may appear in the
    // table once. The AIT_CloseView row merely requests a quit, and the rows after it still run.
    for (const CallCase& c : cases) {
        c.call(bridge());
        const std::vector<TossHostCall> calls = bridge().CallsOf(c.function);
        // An ASSERT, because the next lines index calls[0].
        ASSERT_EQ(calls.size(), 1u) << c.function;
        EXPECT_EQ(calls[0].receiver, c.receiver) << c.function;
        EXPECT_EQ(calls[0].arguments, c.arguments) << c.function;
    }
    // Compares the total as well, which would reveal a call that also left a record under another
    // name.
    EXPECT_EQ(bridge().calls().size(), cases.size());
}

// Keeps the fixture's default target. Answers and failures are scripted all the same, so that the
// silence below comes from the target and not from a lack of replies.
TEST_F(TossHostBridgeTest, WithoutTheHostOnlyOpeningAndClosingDoAnything) {
    auto& opener = engine().System<platform::UrlOpener>();
    opener.program("true");
    AnswerProbe& probe = Probe("Util", "_OnGetPlatformOS");
    bridge().Script("AIT_GetPlatformOS", {{R"({"os":"android"})"}});
    // The second member of a reply makes the call fail. On the host this would throw; here
    // AIT_SetLandscape must return normally.
    bridge().Script("AIT_SetLandscape", {{}, true});

    bridge().AIT_GetPlatformOS("Util", "_OnGetPlatformOS");
    EXPECT_NO_THROW(bridge().AIT_SetLandscape());
    bridge().AIT_OpenURL("");
    EXPECT_TRUE(opener.opened().empty());
    bridge().AIT_OpenURL("https://example.com/notice");
    // Answers arrive in a later frame, so several frames must pass before an empty list proves
    // anything.
    engine().RunFrames(3);

    EXPECT_TRUE(probe.answers.empty());
    ASSERT_EQ(opener.opened().size(), 1u);
    EXPECT_EQ(opener.opened().entries()[0].url, "https://example.com/notice");
    // Checked before AIT_CloseView, so that the quit request seen afterwards can be traced to that
    // call.
    EXPECT_FALSE(engine().application().quitRequested());
    bridge().AIT_CloseView();
    EXPECT_TRUE(engine().application().quitRequested());
}

TEST_F(TossHostBridgeTest, TheHostAnswersAsScriptedInALaterFrameOnTheMainThread) {
    OnHost();
    AnswerProbe& probe = Probe("Util", "_OnSafeArea");
    // Replies to one function queue up, one per call: the first call gets two answers, the second
    // gets none.
    bridge().Script("AIT_InitSafeAreaWatcher", {{R"({"top":1})", R"({"top":2})"}});
    bridge().Script("AIT_InitSafeAreaWatcher", {});

    // Taken before the call, as the lower bound for the frame of the first answer.
    const std::int64_t callFrame = engine().time().frameCount;
    bridge().AIT_InitSafeAreaWatcher("Util", "_OnSafeArea");
    // Nothing is delivered from inside the call, so a caller can finish its own work before its
    // callback runs.
    EXPECT_TRUE(probe.answers.empty());
    // One step delivers both answers of the reply, in the order they were scripted.
    engine().Step();
    EXPECT_EQ(probe.answers, (std::vector<std::string>{R"({"top":1})", R"({"top":2})"}));
    EXPECT_GT(probe.frames[0], callFrame);

    // The second call takes the second reply, which is silence; an answer may still come at any moment.
    bridge().AIT_InitSafeAreaWatcher("Util", "_OnSafeArea");
    engine().RunFrames(5);
    EXPECT_EQ(probe.answers.size(), 2u);
    // Send uses no scripted reply and needs no call before it.
    bridge().Send({"Util", "_OnSafeArea"}, R"({"top":3})");
    engine().Step();
    EXPECT_EQ(probe.answers.back(), R"({"top":3})");
}

TEST_F(TossHostBridgeTest, AScriptedFailureThrowsFromTheCallAndAnswersNothing) {
    OnHost();
    AnswerProbe& probe = Probe("Util", "_OnSetClipboardText");
    // This reply holds both an answer and a failure. The failure wins: the call throws and the
    // answer is not delivered.
    bridge().Script("AIT_SetClipboardText", {{R"({"ok":true})"}, true});
    bridge().Script("AIT_CloseView", {{}, true});

    EXPECT_THROW(bridge().AIT_SetClipboardText("Util", "_OnSetClipboardText", "x"), std::runtime_error);
    EXPECT_THROW(bridge().AIT_CloseView(), std::runtime_error);
    engine().RunFrames(2);
    EXPECT_TRUE(probe.answers.empty());
    // A failed AIT_CloseView must not leave a quit request behind.
    EXPECT_FALSE(engine().application().quitRequested());
    // The failure was for one call only.
    bridge().AIT_CloseView();
    EXPECT_TRUE(engine().application().quitRequested());
    // The call that threw is recorded too, so the failed and the successful one make two.
    EXPECT_EQ(bridge().CallsOf("AIT_CloseView").size(), 2u);
}

TEST_F(TossHostBridgeTest, AnswersReachOnlyLiveRegisteredReceiversAndTheRestAreDroppedWithALine) {
    OnHost();
    AnswerProbe& probe = Probe("Util", "_OnGetPlatformOS");
    AnswerProbe& gone = Probe("Gone", "_OnGetPlatformOS");
    platform::Object::Destroy(gone.gameObject());
    // Lets the destruction take effect before anything is sent to "Gone".
    engine().Step();
    // Starts after that step, so the count of warnings below covers the four sends and not the
    // setup.
    const platform::LogCapture log;

    // The four sends are a live match, a known object with an unregistered method, an object that
    // does not exist, and a destroyed one. The last three give one warning each, hence the count
    // of 3.
    bridge().Send({"Util", "_OnGetPlatformOS"}, R"({"os":"ios","secret":"s-1"})");
    bridge().Send({"Util", "_OnSomethingElse"}, R"({"secret":"s-2"})");
    bridge().Send({"Nobody", "_OnGetPlatformOS"}, R"({"secret":"s-3"})");
    bridge().Send({"Gone", "_OnGetPlatformOS"}, R"({"secret":"s-4"})");
    engine().Step();

    EXPECT_EQ(probe.answers, std::vector<std::string>{R"({"os":"ios","secret":"s-1"})"});
    const std::vector<std::string> warnings = log.Texts(platform::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 3u);
    // The warning names the address that had no receiver, so a wrong name can be found from the
    // log.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "\"_OnSomethingElse\""));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "\"Gone\""));
    // An answer may carry a key: the line never shows it.
    for (const std::string& line : warnings) {
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    }
}

TEST_F(TossHostBridgeTest, AFailingReceiverIsLoggedAndTheNextAnswerStillArrives) {
    OnHost();
    // This probe never calls Listen. It serves as the live component that the throwing callback is
    // registered for.
    auto& thrower = platform::GameObject::Create("Util").AddComponent<AnswerProbe>();
    int calls = 0;
    bridge().RegisterReceiver(thrower, "_OnX", [&calls](const std::string&) {
        ++calls;
        throw std::runtime_error("receiver failed");
    });
    const platform::LogCapture log;
    bridge().Send({"Util", "_OnX"}, "{}");
    bridge().Send({"Util", "_OnX"}, "{}");
    // Both answers are due in the same step. If the first exception escaped the delivery, the
    // second answer would be lost and `calls` would stop at 1.
    engine().Step();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(log.Texts(platform::LogLevel::Error).size(), 2u);
}

}  // namespace
