/*
 * Checks how the adverts manager starts, how it handles the events of an advert and how it covers
 * a show with the overlay. A show opens the overlay, the implementation reports events, possibly
 * from another thread, and the manager handles them on the main thread in a later frame: it keeps
 * the watching flag, reports focus and raises completions or a time-out. The fixture records all
 * of this, partly in one shared timeline, so that tests can compare the order as well. Adverts
 * come from a scripted SDK or, inside the host app, from a scripted host.
 */
#include "framework_services/ads/AdsManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/Managers.h"
#include "framework_services/ads/AdsNative.h"
#include "framework_services/ads/AdsToss.h"
#include "platform/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/sdk/AdvertSdk.h"
#include "platform/sdk/TossHostBridge.h"
#include "platform/storage/FileSystem.h"
#include "tests/framework_services/ads/AdsTest.h"

namespace {

using campz::test::RecordingOverlay;
using OrvaneLib::AdsEventData;
using OrvaneLib::AdsEventType;
using OrvaneLib::AdsManager;
using platform::AdvertLoadScript;
using platform::AdvertSdk;
using platform::AdvertSdkCall;
using platform::AdvertShowScript;

// Records what the manager does to the outside: focus reports, completions, time-outs and the
// overlay. Tests call the manager and then compare these records.
class Ads : public campz::test::AdsTest {
protected:
    // Puts a recording overlay into the UI slot of Managers, so no real UI has to be started. It
    // writes to the same timeline as the focus handler and the completions, which makes their
    // order comparable.
    void SetUp() override {
        RecordingOverlay& overlay = platform::GameObject::Create("Overlay").AddComponent<RecordingOverlay>();
        overlay.timeline = &timeline_;
        overlay_ = overlay;
        OrvaneLib::Managers::Instance()->_ui.Set(overlay);
    }

    AdsManager& manager() { return *AdsManager::Instance(); }
    RecordingOverlay& overlay() { return *overlay_; }

    // Notes each focus report; on the main thread only.
    OrvaneLib::FocusHandler RecordFocus() {
        return [this](bool isFocus) {
            EXPECT_TRUE(engine().IsMainThread());
            focus_.push_back(isFocus);
            timeline_.push_back(isFocus ? "focus true" : "focus false");
        };
    }

    // Subscribes to the three events and keeps the subscriptions for as long as the fixture lives.
    // Call it once per test: a second call would record each event twice. Time-outs are left out
    // of the timeline.
    void WatchCompletions() {
        AdsManager& m = manager();
        links_.push_back(m.OnAdTimeout().Subscribe([this](const AdsEventData& e) {
            EXPECT_TRUE(engine().IsMainThread());
            timeouts_.push_back(e);
        }));
        links_.push_back(m.OnRewardedAdCompleted().Subscribe([this](const std::string& id) {
            EXPECT_TRUE(engine().IsMainThread());
            rewarded_.push_back(id);
            timeline_.push_back("rewarded " + id);
        }));
        links_.push_back(m.OnInterstitialAdCompleted().Subscribe([this](const std::string& id) {
            EXPECT_TRUE(engine().IsMainThread());
            interstitial_.push_back(id);
            timeline_.push_back("interstitial " + id);
        }));
    }

    // The manager started over a device with adverts and the unit ids of the settings.
    void StartWithAdverts(OrvaneLib::FocusHandler focus = nullptr) {
        // The unit ids and the support of the device have to be there before the start; on a
        // device without adverts the start drops the implementation.
        ShipUnitIds();
        sdk().supported(true);
        // Without a handler of its own a test gets the recording one.
        Finish(manager().InitAsync(focus ? std::move(focus) : RecordFocus()));
        WatchCompletions();
    }

    // False when an advert takes the focus, true when it gives it back, in the order reported.
    std::vector<bool> focus_;
    // Overlay, focus and completions merged in the order they happened, for example "overlay
    // open", "focus false", "rewarded unit-r".
    std::vector<std::string> timeline_;
    std::vector<AdsEventData> timeouts_;
    std::vector<std::string> rewarded_;
    std::vector<std::string> interstitial_;

private:
    platform::Ref<RecordingOverlay> overlay_;
    std::vector<platform::Subscription> links_;
};

// On a device without adverts the manager ends up with no implementation, and each call has to
// answer by itself without disturbing focus or overlay.
TEST_F(Ads, WithoutAnAdvertSdkTheImplementationIsDroppedAndEveryAdvertCallAnswersFalse) {
    Finish(manager().InitAsync(RecordFocus()));
    // One frame passes before the children are counted, which leaves room for a removal that is
    // not done on the spot.
    engine().Step();
    EXPECT_TRUE(ChildNames(manager()).empty());
    EXPECT_EQ(manager().gameObject().GetComponentInChildren<OrvaneLib::AdsNative>(), nullptr);
    // The device offers no adverts, so the SDK is never started.
    EXPECT_TRUE(sdk().calls().empty());

    WatchCompletions();
    EXPECT_FALSE(Finish(manager().LoadInterstitialAsync()));
    EXPECT_FALSE(Finish(manager().LoadRewardedAsync()));
    // An answer of its own, at once: no frame passes and the overlay never opens.
    const platform::Task<bool> rewarded = manager().ShowRewardedAsync("rewarded");
    const platform::Task<bool> interstitial = manager().ShowInterstitialAsync("interstitial");
    // Both tasks are looked at before any frame runs, so the answers must have been ready when the
    // calls returned.
    ASSERT_TRUE(rewarded.IsCompleted());
    ASSERT_TRUE(interstitial.IsCompleted());
    EXPECT_FALSE(rewarded.Result());
    EXPECT_FALSE(interstitial.Result());
    engine().RunFrames(3);
    EXPECT_EQ(overlay().opens, 0);
    EXPECT_EQ(overlay().closes, 0);
    EXPECT_TRUE(focus_.empty());
    EXPECT_FALSE(manager().IsAdWatching_Deprecated());
    EXPECT_TRUE(timeouts_.empty() && rewarded_.empty() && interstitial_.empty());

    // Run again, it checks again and still finds no adverts.
    Finish(manager().InitAsync(RecordFocus()));
    engine().Step();
    EXPECT_TRUE(ChildNames(manager()).empty());
    EXPECT_FALSE(Finish(manager().ShowRewardedAsync("rewarded")));
}

// Holds back the SDK's answer to see that the start stays open until it comes, and then keeps the
// child it made.
TEST_F(Ads, WithAnAdvertSdkTheStartWaitsForTheSdkAndKeepsTheImplementation) {
    sdk().supported(true);
    sdk().holdInitialization(true);
    const platform::Task<void> start = manager().InitAsync(RecordFocus());
    engine().RunFrames(10);
    // Within its limit, the start waits for the SDK's answer.
    EXPECT_FALSE(start.IsCompleted());
    // Stops the test if there is no call, because the next line reads the first entry.
    ASSERT_EQ(sdk().calls().size(), 1u);
    EXPECT_EQ(sdk().calls()[0].kind, AdvertSdkCall::Kind::Initialize);

    sdk().ReleaseInitialization();
    Finish(start);
    EXPECT_EQ(ChildNames(manager()), std::vector<std::string>{"Ads"});
    EXPECT_NE(manager().gameObject().GetComponentInChildren<OrvaneLib::AdsNative>(), nullptr);

    // A second start keeps the implementation and does not start the SDK again.
    Finish(manager().InitAsync(RecordFocus()));
    EXPECT_EQ(ChildNames(manager()).size(), 1u);
    // Still the one call from the first start.
    EXPECT_EQ(sdk().calls().size(), 1u);

    // With an implementation, a show is covered by the overlay for as long as it runs. This one finds
    // no advert to load: the load's error closes the overlay, and so does the show's end.
    EXPECT_FALSE(Finish(manager().ShowRewardedAsync("rewarded")));
    Frames(2);
    EXPECT_EQ(overlay().opens, 1);
    // Two closes for one open: closing an overlay that is already closed has to be harmless.
    EXPECT_EQ(overlay().closes, 2);
}

// One event, the watching flag before and after it, and the effects expected. The defaults
// describe an event that changes nothing while an advert is up, so a row names only what differs.
// Designated initializers must follow the order of these fields.
struct RoutingCase {
    const char* name;
    AdsEventData event;
    bool watchingBefore = true;
    bool watchingAfter = true;
    std::vector<bool> focus = {};
    int overlayCloses = 0;
    std::vector<std::string> rewarded = {};
    std::vector<std::string> interstitial = {};
    bool timeout = false;
};

// Fills in the phase from the type: Loaded, Requested and Error belong to loading, the others to
// the show. A Timeout for "unit-r" therefore gets "ensure_show". The record holds the error before
// the unit id, the other way round from the parameters.
AdsEventData Event(const char* kind, AdsEventType type, const char* unit, const char* error = "") {
    const bool loading =
        type == AdsEventType::Loaded || type == AdsEventType::Requested || type == AdsEventType::Error;
    return {kind, loading ? "load" : "ensure_show", type, error, unit};
}

// Feeds single events to the manager, without a show, and compares flag, focus, overlay and raised
// events after one frame.
TEST_F(Ads, AdvertEventsAreHandledOnTheMainThreadInALaterFrame) {
    Finish(manager().InitAsync(RecordFocus()));
    WatchCompletions();
    const AdsEventData timeout = Event("rewarded", AdsEventType::Timeout, "unit-r", "show timed out");
    // The advert leaving the screen, whichever way, gives focus back and closes the overlay.
    const std::vector<bool> back{true};
    // Show turns the flag on and takes the focus. An interstitial completes when it is dismissed,
    // a rewarded advert when the reward is earned, so a dismissal alone raises nothing for it.
    // Earning a reward leaves the flag on, since the advert is still up. The error row starts with
    // the flag off; focus and overlay are then restored even though no advert was showing.
    std::vector<RoutingCase> cases = {
        {.name = "show",
         .event = Event("rewarded", AdsEventType::Show, "unit-r"),
         .watchingBefore = false,
         .focus = {false}},
        {.name = "interstitial dismissed",
         .event = Event("interstitial", AdsEventType::Dismissed, "unit-i"),
         .watchingAfter = false,
         .focus = back,
         .overlayCloses = 1,
         .interstitial = {"unit-i"}},
        {.name = "rewarded dismissed: no completion",
         .event = Event("rewarded", AdsEventType::Dismissed, "unit-r"),
         .watchingAfter = false,
         .focus = back,
         .overlayCloses = 1},
        {.name = "failed to show",
         .event = Event("rewarded", AdsEventType::FailedToShow, "unit-r", "no fill"),
         .watchingAfter = false,
         .focus = back,
         .overlayCloses = 1},
        {.name = "error of a background preload",
         .event = Event("interstitial", AdsEventType::Error, "unit-i", "network"),
         .watchingBefore = false,
         .watchingAfter = false,
         .focus = back,
         .overlayCloses = 1},
        {.name = "timeout",
         .event = timeout,
         .watchingAfter = false,
         .focus = back,
         .overlayCloses = 1,
         .timeout = true},
        {.name = "reward earned",
         .event = Event("rewarded", AdsEventType::UserEarnedReward, "unit-r"),
         .rewarded = {"unit-r"}},
        {.name = "reward earned of an interstitial",
         .event = Event("interstitial", AdsEventType::UserEarnedReward, "unit-i")},
    };
    // Each of these types runs with the flag on and with it off, so a handler that forced the flag
    // either way would be noticed.
    for (const AdsEventType ignored :
         {AdsEventType::Loaded, AdsEventType::Clicked, AdsEventType::Impression, AdsEventType::Requested}) {
        cases.push_back({.name = "ignored", .event = Event("rewarded", ignored, "unit-r")});
        cases.push_back({.name = "ignored",
                         .event = Event("rewarded", ignored, "unit-r"),
                         .watchingBefore = false,
                         .watchingAfter = false});
    }
    for (const RoutingCase& c : cases) {
        // The type's number is added because the rows named "ignored" differ in nothing else.
        const std::string label = std::string(c.name) + " #" + std::to_string(static_cast<int>(c.event.Type));
        // All rows share one manager, so the flag is set and the records are emptied before each
        // of them.
        manager().IsAdWatching_Deprecated(c.watchingBefore);
        focus_.clear();
        timeouts_.clear();
        rewarded_.clear();
        interstitial_.clear();
        // The overlay's counter is never reset, so a row compares the difference.
        const int closesBefore = overlay().closes;

        // Reported from the SDK's thread; nothing is handled before the next frame.
        AdsManager* target = &manager();
        // Joining at once makes sure the report has been handed over before the checks. The thread
        // works on its own copy of the event.
        std::thread([target, e = c.event] { target->_OnAdEvent(e); }).join();
        EXPECT_EQ(manager().IsAdWatching_Deprecated(), c.watchingBefore) << label;
        EXPECT_TRUE(focus_.empty()) << label;

        // A single frame has to be enough to handle the event.
        engine().Step();
        EXPECT_EQ(manager().IsAdWatching_Deprecated(), c.watchingAfter) << label;
        EXPECT_EQ(focus_, c.focus) << label;
        EXPECT_EQ(overlay().closes - closesBefore, c.overlayCloses) << label;
        EXPECT_EQ(rewarded_, c.rewarded) << label;
        EXPECT_EQ(interstitial_, c.interstitial) << label;
        // Stops on a wrong count, because the first entry is read next.
        ASSERT_EQ(timeouts_.size(), c.timeout ? 1u : 0u) << label;
        if (c.timeout) {
            // The subscriber gets the whole record.
            const AdsEventData& got = timeouts_[0];
            EXPECT_EQ(got.Kind, timeout.Kind);
            EXPECT_EQ(got.Phase, timeout.Phase);
            EXPECT_EQ(got.Type, timeout.Type);
            EXPECT_EQ(got.Error, timeout.Error);
            EXPECT_EQ(got.AdUnitId, timeout.AdUnitId);
        }
    }
    // No event opens the overlay; that belongs to the call that shows an advert.
    EXPECT_EQ(overlay().opens, 0);
}

// One show from call to end: which kind, what the SDK plays, the answer of the task and the
// completions expected.
struct ShowCase {
    const char* name;
    bool rewarded;
    std::optional<AdvertShowScript> script;  // none: the load fails
    bool answer;
    std::vector<std::string> rewardedCompletions;
    std::vector<std::string> interstitialCompletions;
};

class AdsShows : public Ads, public ::testing::WithParamInterface<ShowCase> {};

// Runs a whole show through the scripted SDK, so the events come from the implementation and not
// from the test.
TEST_P(AdsShows, AShowIsCoveredOnceTurnsFocusAwayAndBackAndRaisesOnlyItsOwnCompletion) {
    const ShowCase& c = GetParam();
    StartWithAdverts();
    const char* unit = c.rewarded ? kRewardedUnit : kInterstitialUnit;
    // Without a script the SDK has no advert for the unit, and the show already ends at the load.
    if (c.script) {
        sdk().ScriptLoad(unit, AdvertLoadScript::Loads());
        sdk().ScriptShow(unit, *c.script);
    }
    // The argument is a name for the kind of advert. The completions carry the unit id from the
    // settings instead, such as "unit-r".
    const platform::Task<bool> show = c.rewarded ? manager().ShowRewardedAsync("rewarded")
                                                 : manager().ShowInterstitialAsync("interstitial");
    EXPECT_EQ(Finish(show), c.answer);
    // The answer can be there before the last events are handled; these frames let them through.
    Frames(2);

    EXPECT_EQ(rewarded_, c.rewardedCompletions);
    EXPECT_EQ(interstitial_, c.interstitialCompletions);
    EXPECT_FALSE(manager().IsAdWatching_Deprecated());
    EXPECT_EQ(overlay().opens, 1);
    // Stops on an empty timeline, because it has no first or last entry to read.
    ASSERT_FALSE(timeline_.empty());
    EXPECT_EQ(timeline_.front(), "overlay open");
    EXPECT_EQ(timeline_.back(), "overlay close");
    // Away at the show, back at its end; a failed load gives focus back just the same.
    EXPECT_EQ(focus_, (c.script ? std::vector<bool>{false, true} : std::vector<bool>{true}));
    // Only the rewarded advert watched to its end gets here; an interstitial completes when it is
    // dismissed.
    if (c.script && !c.rewardedCompletions.empty()) {
        // The reward is raised while the advert is still up.
        EXPECT_EQ(std::vector<std::string>(timeline_.begin(), timeline_.begin() + 3),
                  (std::vector<std::string>{"overlay open", "focus false", "rewarded unit-r"}));
    }
}

// Closing early matters only for a rewarded advert, whose answer is whether the reward was earned.
// An interstitial closed early still answers true and completes. A failed load answers false for
// both.
INSTANTIATE_TEST_SUITE_P(
    Ads, AdsShows,
    ::testing::Values(
        ShowCase{"RewardedWatched", true, AdvertShowScript::Watched(), true, {"unit-r"}, {}},
        ShowCase{"RewardedClosedEarly", true, AdvertShowScript::ClosedEarly(), false, {}, {}},
        ShowCase{"RewardedFailsToShow", true, AdvertShowScript::FailsToShow("no fill"), false, {}, {}},
        ShowCase{"RewardedLoadFails", true, std::nullopt, false, {}, {}},
        ShowCase{"InterstitialWatched", false, AdvertShowScript::Watched(), true, {}, {"unit-i"}},
        ShowCase{"InterstitialClosedEarly", false, AdvertShowScript::ClosedEarly(), true, {}, {"unit-i"}},
        ShowCase{"InterstitialLoadFails", false, std::nullopt, false, {}, {}}),
    [](const ::testing::TestParamInfo<ShowCase>& info) { return std::string(info.param.name); });

// The focus handler stops game time while the advert is up, so a limit counted in game time would
// never be reached. The show must still end by its time-out.
TEST_F(Ads, AShowThatNeverEndsTimesOutOnceWhileTheFocusHandlerHoldsGameTimeStill) {
    // As the framework's focus handling does: no game time while the app is away.
    StartWithAdverts([this](bool isFocus) {
        focus_.push_back(isFocus);
        // Away sets the scale to 0, back sets it to 1.
        engine().timeScale(isFocus ? 1.f : 0.f);
    });
    sdk().ScriptLoad(kRewardedUnit, AdvertLoadScript::Loads());
    sdk().ScriptShow(kRewardedUnit, AdvertShowScript::Hangs());
    const platform::Task<bool> show = manager().ShowRewardedAsync("rewarded");
    // Waits until the show event is handled, which is when the focus handler has run and the scale
    // must be 0.
    FramesUntil([&] { return manager().IsAdWatching_Deprecated(); });
    EXPECT_EQ(engine().time().timeScale, 0.f);

    EXPECT_FALSE(Finish(show));
    Frames(2);
    // Exactly one: the end of the show must not report the time-out again.
    ASSERT_EQ(timeouts_.size(), 1u);
    EXPECT_EQ(timeouts_[0].Kind, "rewarded");
    EXPECT_EQ(timeouts_[0].Phase, "ensure_show");
    EXPECT_EQ(timeouts_[0].Type, AdsEventType::Timeout);
    EXPECT_EQ(timeouts_[0].Error, OrvaneLib::AdsNative::kShowTimeoutText);
    EXPECT_EQ(timeouts_[0].AdUnitId, kRewardedUnit);
    EXPECT_EQ(focus_, (std::vector<bool>{false, true}));
    // The time-out gave the focus back, and with it game time started again.
    EXPECT_EQ(engine().time().timeScale, 1.f);
    EXPECT_FALSE(manager().IsAdWatching_Deprecated());
    EXPECT_EQ(overlay().opens, 1);
    // At least one, since more than one step at the end of a show may close the overlay.
    EXPECT_GE(overlay().closes, 1);
    EXPECT_TRUE(rewarded_.empty());
}

// An error that comes while an advert is up belongs to another load. Handling it like the end of
// the show would give the focus back and uncover the game too early.
TEST_F(Ads, ALoadErrorUnderARunningAdvertLeavesTheFlagTheFocusAndTheOverlayAlone) {
    StartWithAdverts();
    // On screen for a dozen frames; meanwhile an interstitial's load finds no advert.
    AdvertShowScript longer{{{platform::AdvertShowStep::Kind::Opened, {}}}};
    // With the opening and the closing step around them these ten make twelve. They only pass the
    // time: none of them earns the reward.
    for (int i = 0; i < 10; ++i) {
        longer.steps.push_back({platform::AdvertShowStep::Kind::Paid, {}});
    }
    longer.steps.push_back({platform::AdvertShowStep::Kind::Closed, {}});
    sdk().ScriptLoad(kRewardedUnit, AdvertLoadScript::Loads());
    sdk().ScriptShow(kRewardedUnit, longer);
    const platform::Task<bool> show = manager().ShowRewardedAsync("rewarded");
    FramesUntil([&] { return manager().IsAdWatching_Deprecated(); });
    // Taken while the advert is up, to be compared after the failed load and again after the end.
    const int closes = overlay().closes;

    // The interstitial has no load script, so this fails and reports an error event.
    EXPECT_FALSE(Finish(manager().LoadInterstitialAsync()));
    Frames(2);
    // If the show had ended by now, the checks below would say nothing about a running advert.
    ASSERT_FALSE(show.IsCompleted());
    EXPECT_TRUE(manager().IsAdWatching_Deprecated());
    EXPECT_EQ(focus_, std::vector<bool>{false});
    EXPECT_EQ(overlay().closes, closes);

    // False because the script closes the advert without a reward.
    EXPECT_FALSE(Finish(show));
    Frames(2);
    EXPECT_FALSE(manager().IsAdWatching_Deprecated());
    EXPECT_EQ(focus_, (std::vector<bool>{false, true}));
    EXPECT_GT(overlay().closes, closes);
}

// The SDK never answers, yet the start comes to an end: after its limit it gives up, warns and
// goes on without adverts.
TEST_F(Ads, AnSdkThatDoesNotAnswerItsStartIsDroppedWithAWarningAndAdvertsStayOff) {
    sdk().supported(true);
    sdk().holdInitialization(true);
    platform::LogCapture log;
    // Finishes although the initialization is still held.
    Finish(manager().InitAsync(RecordFocus()));
    Frames(1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "[AdsManager] The advertising SDK did not answer"));
    EXPECT_TRUE(ChildNames(manager()).empty());

    // The late answer must not bring the adverts back; the calls below behave as if there were
    // none.
    sdk().ReleaseInitialization();
    EXPECT_FALSE(Finish(manager().LoadRewardedAsync()));
    const platform::Task<bool> show = manager().ShowRewardedAsync("rewarded");
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_FALSE(show.Result());
    Frames(3);
    EXPECT_EQ(overlay().opens, 0);
    // No load has reached the SDK, neither from the load call nor from the show.
    EXPECT_EQ(CallCount(AdvertSdkCall::Kind::Load), 0u);
}

// Unlike an SDK that stays silent, one that reports an error makes the start itself fail.
TEST_F(Ads, AnErrorTheSdkRaisesAtItsStartReachesTheCaller) {
    sdk().supported(true);
    sdk().initializationFailure("the SDK could not start");
    const platform::Task<void> start = manager().InitAsync(RecordFocus());
    // Only waits for the end; the error is thrown when the result is read in the next line.
    RunUntilWithPool([&] { return start.IsCompleted(); });
    EXPECT_THROW(start.Result(), std::runtime_error);
}

// Plays one show that the host ends and one that it never answers, both with the overlay and the
// events of the native way.
TEST_F(Ads, InsideTheHostAppShowsGoThroughTheHostBehindTheOverlayWithTheSameEvents) {
    // Set before the start, because inside the host app the target outweighs the implementation
    // named in the settings.
    engine().application().target(platform::BuildTarget::HostApp);
    // The settings name the native implementation; inside the host app the host's serves all the same.
    ASSERT_TRUE(platform::FileSystem::WriteAtomic(
        resourcesDir() / "OrvaneLibSettings.json",
        R"({"adsImplType": 1, "androidRewardedId": "a-r", "tossRewardedId": "t-r", "tossInterstitialId": "t-i"})"));
    Finish(manager().InitAsync(RecordFocus()));
    WatchCompletions();
    EXPECT_NE(manager().gameObject().GetComponentInChildren<OrvaneLib::AdsToss>(), nullptr);
    // The name and the current unit ids follow the settings, here native and "a-r", even though
    // the host's implementation runs and shows "t-r".
    EXPECT_EQ(manager().ImplName(), "native");
    EXPECT_EQ(manager().CurrentRewardedAdUnitId(), "a-r");
    EXPECT_TRUE(sdk().calls().empty());

    auto& host = engine().System<platform::TossHostBridge>();
    // Builds the message the host sends, with only the event type changing; event("show") ends in
    // "eventType":"show"}.
    auto event = [](const char* eventType) {
        return std::string(R"({"kind":"rewarded","phase":"ensure_show","adUnitId":"t-r","eventType":")") +
               eventType + R"("})";
    };
    host.Script("AIT_EnsureAndShowRewarded",
                {{event("show"), event("userEarnedReward"), event("dismissed")}});
    // True because the script contains the earned reward before the dismissal.
    EXPECT_TRUE(Finish(manager().ShowRewardedAsync("rewarded")));
    Frames(2);
    // The host is given the unit id of its own settings entry, not the name passed to the manager.
    EXPECT_EQ(host.CallsOf("AIT_EnsureAndShowRewarded").at(0).arguments, std::vector<std::string>{"t-r"});
    EXPECT_EQ(rewarded_, std::vector<std::string>{"t-r"});
    EXPECT_EQ(focus_, (std::vector<bool>{false, true}));
    EXPECT_EQ(overlay().opens, 1);
    EXPECT_FALSE(manager().IsAdWatching_Deprecated());
    EXPECT_EQ(timeline_.front(), "overlay open");
    EXPECT_EQ(timeline_.back(), "overlay close");

    // A show the host never ends: its fail-safe answers false and the manager raises the time-out.
    focus_.clear();
    const platform::Task<bool> silent = manager().ShowInterstitialAsync("interstitial");
    // The limit is in milliseconds and the clock counts nanoseconds, hence the factor of
    // 1,000,000. Moving the clock saves waiting for the limit in real time.
    clock().Advance(OrvaneLib::AdsToss::EnsureShowFailSafeTimeoutMs * 1'000'000);
    EXPECT_FALSE(Finish(silent));
    Frames(2);
    // The first show left no time-out behind, so this one belongs to the silent show.
    ASSERT_EQ(timeouts_.size(), 1u);
    EXPECT_EQ(timeouts_[0].Kind, "interstitial");
    EXPECT_EQ(timeouts_[0].Error, OrvaneLib::AdsToss::kFailSafeText);
    EXPECT_EQ(timeouts_[0].AdUnitId, "t-i");
    // The host never reported that the advert opened, so no false comes first; the time-out gives
    // the focus back all the same.
    EXPECT_EQ(focus_, std::vector<bool>{true});
    // Counts both shows, one opening each.
    EXPECT_EQ(overlay().opens, 2);
    EXPECT_TRUE(interstitial_.empty());
}

// The content of a settings file, or none at all, with the implementation name and the two unit
// ids the manager must report.
struct SettingsCase {
    const char* name;
    std::optional<std::string> settings;
    std::string implName;
    std::string rewardedId;
    std::string interstitialId;
};

class AdsSettings : public Ads, public ::testing::WithParamInterface<SettingsCase> {};

// No start takes place: the answers come from the settings alone.
TEST_P(AdsSettings, NamesAndUnitIdsFollowTheSettingsEvenBeforeTheStart) {
    const SettingsCase& c = GetParam();
    // A row without settings writes no file, which is a different case from a file that names no
    // implementation.
    if (c.settings) {
        ASSERT_TRUE(
            platform::FileSystem::WriteAtomic(resourcesDir() / "OrvaneLibSettings.json", *c.settings));
    }
    EXPECT_EQ(manager().ImplName(), c.implName);
    EXPECT_EQ(manager().CurrentRewardedAdUnitId(), c.rewardedId);
    EXPECT_EQ(manager().CurrentInterstitialAdUnitId(), c.interstitialId);
}

// Only the inside of a JSON object; SettingsWith adds the braces and the type.
constexpr const char* kAllIds =
    R"("androidRewardedId": "a-r", "androidInterstitialId": "a-i", "tossRewardedId": "t-r", "tossInterstitialId": "t-i")";

// Puts a comma after the type only when ids follow, as JSON allows none before the closing brace.
// SettingsWith(1, "") gives {"adsImplType": 1}.
std::string SettingsWith(int implType, const char* ids = kAllIds) {
    return "{\"adsImplType\": " + std::to_string(implType) + (ids[0] != '\0' ? ", " : "") + ids + "}";
}

// Three rows hold all four ids, so the type alone decides which pair is reported: none for 0, the
// Android ids for 1, the host's for 2. The last row shows that the name does not depend on the
// ids.
INSTANTIATE_TEST_SUITE_P(
    Ads, AdsSettings,
    ::testing::Values(SettingsCase{"NoSettingsAsset", std::nullopt, "unknown", "", ""},
                      SettingsCase{"None", SettingsWith(0), "none", "", ""},
                      SettingsCase{"Native", SettingsWith(1), "native", "a-r", "a-i"},
                      SettingsCase{"Toss", SettingsWith(2), "toss", "t-r", "t-i"},
                      SettingsCase{"NativeWithoutIds", SettingsWith(1, ""), "native", "", ""}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

}  // namespace
