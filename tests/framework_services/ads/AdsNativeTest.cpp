/*
 * Runs the native ads component against a scripted SDK, frame by frame, and checks the answers of
 * its tasks, the events it forwards and the calls it makes on the SDK. A test typically scripts
 * loads and shows per ad unit, calls Start to create and initialize the component, then steps
 * frames until a task ends or an event turns up. The sink given to InitAsync gathers events from
 * several threads into one list under a mutex, and the tests read copies of that list. Adverts are
 * numbered in the order they are made, so destroys can be counted per advert. Frame counts rest on
 * 60 frames a second.
 */
#include "framework_services/ads/AdsNative.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Wait.h"
#include "tests/framework_services/ads/AdsTest.h"

namespace {

using OrvaneLib::AdsEventData;
using OrvaneLib::AdsEventType;
using OrvaneLib::AdsNative;
using platform::AdvertLoadScript;
using platform::AdvertSdkCall;
using platform::AdvertShowScript;
using platform::AdvertShowStep;
using platform::Task;

const char* TypeName(AdsEventType type) {
    switch (type) {
        case AdsEventType::Loaded:
            return "Loaded";
        case AdsEventType::Clicked:
            return "Clicked";
        case AdsEventType::Dismissed:
            return "Dismissed";
        case AdsEventType::FailedToShow:
            return "FailedToShow";
        case AdsEventType::Impression:
            return "Impression";
        case AdsEventType::Show:
            return "Show";
        case AdsEventType::Requested:
            return "Requested";
        case AdsEventType::UserEarnedReward:
            return "UserEarnedReward";
        case AdsEventType::Error:
            return "Error";
        case AdsEventType::Timeout:
            return "Timeout";
    }
    // Reached only by a value that is none of the enumerators. With no default case above,
    // compilers that check switches over enums can point out a newly added event type.
    return "?";
}

// A show that stays on screen for `frames` frames (reports that the implementation does not forward),
// then earns its reward and closes.
AdvertShowScript LongShow(int frames) {
    // Steps come out as one Opened, then `frames` times Paid, then Rewarded and Closed:
    // LongShow(20) has 23 steps.
    AdvertShowScript script{{{AdvertShowStep::Kind::Opened, {}}}};
    for (int i = 0; i < frames; ++i) {
        script.steps.push_back({AdvertShowStep::Kind::Paid, {}});
    }
    script.steps.push_back({AdvertShowStep::Kind::Rewarded, {}});
    script.steps.push_back({AdvertShowStep::Kind::Closed, {}});
    return script;
}

// Asks for an interstitial in the middle of a frame and destroys the component, which goes at that
// frame's end, so the SDK's answer arrives after it has gone.
Task<bool> LoadAsTheComponentGoes(platform::Ref<AdsNative> ads) {
    // The Ref is taken by value because the coroutine outlives the call: its frame keeps its own
    // copy, while a reference to the caller's temporary would dangle after the first co_await.
    platform::WaitAwaiter midFrame = platform::NextFrame();
    co_await midFrame;
    // The load has to be under way before Destroy is called. The co_await below then finishes
    // after the component is gone, so the answer seen by the test is the one given to a load that
    // lost its owner.
    Task<bool> load = ads->LoadInterstitialAsync();
    platform::Object::Destroy(ads->gameObject());
    const bool loaded = co_await load;
    co_return loaded;
}

// The native implementation on its own, its events caught by a sink that notes each with its thread.
class NativeAds : public campz::test::AdsTest {
protected:
    // The thread is noted inside the callback, since it can't be recovered later from the event
    // alone.
    struct Forwarded {
        AdsEventData event;
        std::thread::id thread;
    };

    void SetUp() override { sdk().supported(true); }

    // Valid only after Start, which sets the reference.
    AdsNative& ads() { return *ads_; }

    void Start() {
        AdsNative& ads = platform::GameObject::Create("Ads").AddComponent<AdsNative>();
        ads_ = ads;
        auto settings = std::make_shared<OrvaneLib::OrvaneLibSettings>();
        // Scripts are looked up by unit id, so these must be the same constants the tests pass to
        // ScriptLoad and ScriptShow.
        settings->androidRewardedId = kRewardedUnit;
        settings->androidInterstitialId = kInterstitialUnit;
        EXPECT_TRUE(Finish(ads.InitAsync(
            [this](const AdsEventData& e) {
                // Events arrive on the SDK's threads as well as the main thread, so the append
                // needs the lock.
                const std::lock_guard lock(mutex_);
                forwarded_.push_back({e, std::this_thread::get_id()});
            },
            settings)));
    }

    // Returns a copy, so callers can loop over it and run expectations without holding the lock
    // while further events come in.
    std::vector<Forwarded> Events() {
        const std::lock_guard lock(mutex_);
        return forwarded_;
    }
    // "<kind> <phase> <type>[ <error>]" per event, in order; from `from` on.
    std::vector<std::string> EventNames(std::size_t from = 0) {
        std::vector<std::string> names;
        const std::vector<Forwarded> events = Events();
        for (std::size_t i = from; i < events.size(); ++i) {
            const AdsEventData& e = events[i].event;
            names.push_back(e.Kind + " " + e.Phase + " " + TypeName(e.Type) +
                            (e.Error.empty() ? "" : " " + e.Error));
        }
        return names;
    }
    std::size_t Count(AdsEventType type) {
        std::size_t count = 0;
        for (const Forwarded& f : Events()) {
            count += f.event.Type == type ? 1 : 0;
        }
        return count;
    }

    Task<bool> Show(platform::AdvertFormat format) {
        return format == platform::AdvertFormat::Rewarded
                   ? ads().EnsureAndShowRewardedAsync("rewarded")
                   : ads().EnsureAndShowInterstitialAsync("interstitial");
    }
    Task<bool> Load(platform::AdvertFormat format) {
        return format == platform::AdvertFormat::Rewarded ? ads().LoadRewardedAsync()
                                                          : ads().LoadInterstitialAsync();
    }

private:
    platform::Ref<AdsNative> ads_;
    // Guards forwarded_; reads go through Events().
    std::mutex mutex_;
    std::vector<Forwarded> forwarded_;
};

// No show is scripted here, and the SDK then plays one through to its reward and close, as the
// expected events show.
TEST_F(NativeAds, ARewardedShowWithNothingHeldLoadsFirstAndAnswersOnlyWhenTheAdvertClosesAfterItsReward) {
    sdk().ScriptLoad(kRewardedUnit, AdvertLoadScript::Loads());
    Start();
    const Task<bool> show = ads().EnsureAndShowRewardedAsync("rewarded");
    FramesUntil([&] { return Count(AdsEventType::UserEarnedReward) == 1; });
    // The reward alone gives no answer: the advert is still on screen.
    EXPECT_FALSE(show.IsCompleted());
    EXPECT_TRUE(Finish(show));

    // Compared right after the answer. The request for the next advert follows a quarter of a
    // second of game time later, so it is not yet in the list.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{
                                "rewarded load Requested", "rewarded load Loaded",
                                "rewarded ensure_show Show", "rewarded ensure_show Impression",
                                "rewarded ensure_show UserEarnedReward", "rewarded ensure_show Dismissed"}));
    for (const Forwarded& f : Events()) {
        EXPECT_EQ(f.event.AdUnitId, kRewardedUnit);
        // What the SDK reports comes from its own threads; the requests are made on the main thread.
        const bool asked = f.event.Type == AdsEventType::Requested || f.event.Type == AdsEventType::Show;
        // Comparing two booleans checks both directions: a request made off the main thread fails,
        // and so does an SDK report that arrives on it.
        EXPECT_EQ(f.thread == engine().mainThreadId(), asked) << TypeName(f.event.Type);
    }
}

// One way for a show to end. `answer` is the result expected from the show's task; `lastEvent` is
// the tail of the event's name without kind and phase, so "Dismissed" is matched as "interstitial
// ensure_show Dismissed".
struct EndCase {
    const char* name;
    platform::AdvertFormat format;
    AdvertShowScript script;
    bool answer;
    const char* lastEvent;
};

class NativeAdEnds : public NativeAds, public ::testing::WithParamInterface<EndCase> {};

TEST_P(NativeAdEnds, EachEndAnswersAsItsKindSaysAndTheNextAdvertIsRequestedAQuarterSecondOfGameTimeLater) {
    const EndCase& c = GetParam();
    const bool rewarded = c.format == platform::AdvertFormat::Rewarded;
    const char* unit = rewarded ? kRewardedUnit : kInterstitialUnit;
    const std::string kind = rewarded ? "rewarded" : "interstitial";
    // Two loads per case: the first supplies the advert that is shown, the second answers the
    // request made after the show ends.
    sdk().ScriptLoad(unit, AdvertLoadScript::Loads());
    sdk().ScriptLoad(unit, AdvertLoadScript::Loads());
    sdk().ScriptShow(unit, c.script);
    Start();
    ASSERT_TRUE(Finish(Load(c.format)));

    // Game time at half speed: the next load waits twice as many frames.
    engine().timeScale(0.5f);
    // The finished load has left two events, Requested and Loaded, so the names taken from here
    // begin with the show's own request.
    const std::size_t before = Events().size();
    EXPECT_EQ(Finish(Show(c.format)), c.answer);
    const std::vector<std::string> shown = EventNames(before);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), kind + " ensure_show Show");
    EXPECT_EQ(shown.back(), kind + " ensure_show " + c.lastEvent);

    // 250 ms of game time are 30 frames at half speed, the first of them the frame of the answer.
    const std::size_t requests = Count(AdsEventType::Requested);
    const int frames = FramesUntil([&] { return Count(AdsEventType::Requested) > requests; });
    // 250 ms of game time at scale 0.5 are 500 ms of real time, or 30 frames; Finish has already
    // used one, which leaves 29. A delay that ignored the time scale would take 15 frames and give
    // 14 here.
    EXPECT_EQ(frames, 29);
    FramesUntil([&] { return Count(AdsEventType::Loaded) == 2; });
    // The new load let go of the advert that was shown.
    EXPECT_EQ(Destroys(), (std::map<std::uint64_t, std::size_t>{{1, 1}, {2, 0}}));
}

// The kinds differ when closed early: a rewarded show answers false because no reward was earned,
// an interstitial still answers true. Failing to show is false for both. The lambda makes each
// name part of the test's name, so names must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    NativeAds, NativeAdEnds,
    ::testing::Values(EndCase{"RewardedWatched", platform::AdvertFormat::Rewarded,
                              AdvertShowScript::Watched(), true, "Dismissed"},
                      EndCase{"RewardedClosedEarly", platform::AdvertFormat::Rewarded,
                              AdvertShowScript::ClosedEarly(), false, "Dismissed"},
                      EndCase{"RewardedFailsToShow", platform::AdvertFormat::Rewarded,
                              AdvertShowScript::FailsToShow("no fill"), false, "FailedToShow no fill"},
                      EndCase{"InterstitialWatched", platform::AdvertFormat::Interstitial,
                              AdvertShowScript::Watched(), true, "Dismissed"},
                      EndCase{"InterstitialClosedEarly", platform::AdvertFormat::Interstitial,
                              AdvertShowScript::ClosedEarly(), true, "Dismissed"},
                      EndCase{"InterstitialFailsToShow", platform::AdvertFormat::Interstitial,
                              AdvertShowScript::FailsToShow("no fill"), false, "FailedToShow no fill"}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(NativeAds, AFailedLoadAnswersFalseWithTheSdkMessageAndAShowThatNeedsItShowsNothing) {
    sdk().ScriptLoad(kRewardedUnit, AdvertLoadScript::Fails("network down"));
    Start();
    EXPECT_FALSE(Finish(ads().LoadRewardedAsync()));
    EXPECT_EQ(EventNames(),
              (std::vector<std::string>{"rewarded load Requested", "rewarded load Error network down"}));

    // Unscripted, the next load finds no advert, as on this machine.
    EXPECT_FALSE(Finish(ads().EnsureAndShowRewardedAsync("rewarded")));
    EXPECT_EQ(EventNames(2),
              (std::vector<std::string>{"rewarded load Requested", std::string("rewarded load Error ") +
                                                                       platform::AdvertSdk::kNoAdvert}));
    // Half a second, twice the delay before a follow-up load. The total stays at four events, two
    // for each failed load, so neither a show nor another request came after the failure.
    Frames(30);
    EXPECT_EQ(CallCount(AdvertSdkCall::Kind::Show), 0u);
    EXPECT_EQ(Events().size(), 4u);
}

TEST_F(NativeAds, AHeldAdvertTheSdkCallsUnshowableIsReplacedByANewLoadBeforeTheShow) {
    sdk().ScriptLoad(kInterstitialUnit, AdvertLoadScript::Loads());
    sdk().ScriptLoad(kInterstitialUnit, AdvertLoadScript::Loads());
    Start();
    ASSERT_TRUE(Finish(ads().LoadInterstitialAsync()));
    sdk().Expire(kInterstitialUnit);
    EXPECT_TRUE(Finish(ads().EnsureAndShowInterstitialAsync("interstitial")));

    std::vector<std::string> calls;
    for (const AdvertSdkCall& call : sdk().calls()) {
        // Initialize comes from Start and says nothing about the order under test.
        if (call.kind != AdvertSdkCall::Kind::Initialize) {
            // Each call becomes "<kind number>#<advert id>". The numbers are the enumerators'
            // values, so reordering AdvertSdkCall::Kind changes the expected strings. A load
            // carries id 0, as its advert does not exist yet.
            calls.push_back(std::to_string(static_cast<int>(call.kind)) + "#" +
                            std::to_string(call.advertId));
        }
    }
    // Load, can-show of 1 (no), destroy 1, load, show 2.
    EXPECT_EQ(calls, (std::vector<std::string>{"1#0", "2#1", "4#1", "1#0", "3#2"}));
}

TEST_F(NativeAds, AShowThatNeverEndsAnswersFalseAtItsLimitOfRealTimeAlsoWithGameTimeStopped) {
    sdk().ScriptLoad(kRewardedUnit, AdvertLoadScript::Loads());
    sdk().ScriptShow(kRewardedUnit, AdvertShowScript::Hangs());
    Start();
    ASSERT_TRUE(Finish(ads().LoadRewardedAsync()));
    // Stopped after the load and before the show, so a limit counted in game time would never run
    // out.
    engine().timeScale(0.f);
    const Task<bool> show = ads().EnsureAndShowRewardedAsync("rewarded");
    const std::int64_t shownAt = clock().RealNanoseconds();

    // 3000 frames are 50 s, which leaves room for the 30 s limit. The upper bound below allows
    // three frames of lateness, 0.05 s.
    const int frames = FramesUntil([&] { return show.IsCompleted(); }, 3'000);
    const double seconds = static_cast<double>(clock().RealNanoseconds() - shownAt) / 1e9;
    EXPECT_GE(seconds, 30.0);
    EXPECT_LT(seconds, 30.05) << frames;
    EXPECT_FALSE(show.Result());

    // One more second, in which a repeated time-out would raise the count to two.
    Frames(60);
    ASSERT_EQ(Count(AdsEventType::Timeout), 1u);
    for (const Forwarded& f : Events()) {
        if (f.event.Type == AdsEventType::Timeout) {
            EXPECT_EQ(f.event.Kind, "rewarded");
            EXPECT_EQ(f.event.Phase, "ensure_show");
            // Korean for "advert display time-out (over 30 seconds)". The text names the limit, so
            // it belongs with the bounds checked above.
            EXPECT_EQ(f.event.Error, "광고 표시 타임아웃 (30초 초과)");
            EXPECT_EQ(f.event.AdUnitId, kRewardedUnit);
        }
    }
}

TEST_F(NativeAds, AfterATimeOutALateCloseStillRunsTheShowsHandlersAndNothingElse) {
    sdk().ScriptLoad(kRewardedUnit, AdvertLoadScript::Loads());
    sdk().ScriptLoad(kRewardedUnit, AdvertLoadScript::Loads());
    // Longer than the limit (30 s is 1800 frames).
    sdk().ScriptShow(kRewardedUnit, LongShow(1900));
    Start();
    ASSERT_TRUE(Finish(ads().LoadRewardedAsync()));
    EXPECT_FALSE(Finish(ads().EnsureAndShowRewardedAsync("rewarded")));
    const std::size_t atTimeout = Events().size();

    // The show ends about 100 frames after its 1800-frame limit. The time-out itself requests no
    // advert, so the second Loaded comes from the late close.
    FramesUntil([&] { return Count(AdsEventType::Loaded) == 2; });
    // The late close is forwarded, and its handler loads the next advert; no second time-out.
    EXPECT_EQ(
        EventNames(atTimeout),
        (std::vector<std::string>{"rewarded ensure_show UserEarnedReward", "rewarded ensure_show Dismissed",
                                  "rewarded load Requested", "rewarded load Loaded"}));
    EXPECT_EQ(Count(AdsEventType::Timeout), 1u);
}

TEST_F(NativeAds, AShowWithoutFocusIsShownWhenFocusReturnsWithinFiveSecondsOfRealTime) {
    sdk().ScriptLoad(kInterstitialUnit, AdvertLoadScript::Loads());
    Start();
    ASSERT_TRUE(Finish(ads().LoadInterstitialAsync()));
    engine().application().RaiseFocus(false);
    const Task<bool> show = ads().EnsureAndShowInterstitialAsync("interstitial");
    // 280 frames are about 4.7 s, just inside the five seconds allowed. Neither the SDK call nor
    // the Show event may happen while the component waits for focus.
    Frames(280);
    EXPECT_EQ(CallCount(AdvertSdkCall::Kind::Show), 0u);
    EXPECT_EQ(Count(AdsEventType::Show), 0u);

    engine().application().RaiseFocus(true);
    EXPECT_TRUE(Finish(show));
    EXPECT_EQ(CallCount(AdvertSdkCall::Kind::Show), 1u);
}

TEST_F(NativeAds, AShowWhoseFocusDoesNotReturnAnswersFalseAfterFiveSecondsShowingAndForwardingNothing) {
    sdk().ScriptLoad(kInterstitialUnit, AdvertLoadScript::Loads());
    Start();
    ASSERT_TRUE(Finish(ads().LoadInterstitialAsync()));
    const std::size_t loaded = Events().size();
    engine().application().RaiseFocus(false);
    const Task<bool> show = ads().EnsureAndShowInterstitialAsync("interstitial");
    const std::int64_t askedAt = clock().RealNanoseconds();

    FramesUntil([&] { return show.IsCompleted(); });
    const double seconds = static_cast<double>(clock().RealNanoseconds() - askedAt) / 1e9;
    EXPECT_GE(seconds, 5.0);
    EXPECT_LT(seconds, 5.05);
    EXPECT_FALSE(show.Result());
    // No show, no event and no next load; the time limit of the show ended with it.
    Frames(1900);
    EXPECT_EQ(CallCount(AdvertSdkCall::Kind::Show), 0u);
    EXPECT_EQ(Events().size(), loaded);
}

TEST_F(NativeAds, OneLoadOfAKindRunsAtATimeAndEveryAdvertIsDestroyedExactlyOnce) {
    for (int i = 0; i < 3; ++i) {
        sdk().ScriptLoad(kRewardedUnit, AdvertLoadScript::Loads());
    }
    sdk().ScriptLoad(kInterstitialUnit, AdvertLoadScript::Loads());
    // Twenty extra frames keep advert 1 on screen long enough for a whole load to finish during
    // its show.
    sdk().ScriptShow(kRewardedUnit, LongShow(20));
    Start();

    // A second load while the first runs answers with it.
    const Task<bool> first = ads().LoadRewardedAsync();
    const Task<bool> second = ads().LoadRewardedAsync();
    EXPECT_TRUE(Finish(first));
    EXPECT_TRUE(Finish(second));
    EXPECT_EQ(CallCount(AdvertSdkCall::Kind::Load), 1u);

    // A load during a show keeps the advert on screen until the show ends.
    const Task<bool> show = ads().EnsureAndShowRewardedAsync("rewarded");
    // Waits for the SDK's show call, so that the next load really falls within the show and not
    // before it.
    FramesUntil([&] { return CallCount(AdvertSdkCall::Kind::Show) == 1; });
    EXPECT_TRUE(Finish(ads().LoadRewardedAsync()));
    EXPECT_EQ(Destroys(), (std::map<std::uint64_t, std::size_t>{{1, 0}, {2, 0}}));
    EXPECT_TRUE(Finish(show));
    // Advert 1 goes as soon as its show ends, because advert 2 is already held in its place.
    EXPECT_EQ(Destroys(), (std::map<std::uint64_t, std::size_t>{{1, 1}, {2, 0}}));

    // The load after the show replaces the one loaded meanwhile.
    FramesUntil([&] { return sdk().advertsMade().size() == 3; });
    // Lets the new advert be taken over before destroys are counted: advert 3 is now held, and
    // advert 2 is destroyed without having been shown.
    Frames(2);
    EXPECT_EQ(Destroys(), (std::map<std::uint64_t, std::size_t>{{1, 1}, {2, 1}, {3, 0}}));

    // The component goes with a load under way: what it held goes with it, the late advert on arrival.
    const Task<bool> late = LoadAsTheComponentGoes(platform::Ref<AdsNative>(ads()));
    Frames(3);
    ASSERT_TRUE(late.IsCompleted());
    EXPECT_FALSE(late.Result());
    EXPECT_EQ(Destroys(), (std::map<std::uint64_t, std::size_t>{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
}

TEST_F(NativeAds, TheStartGivesUpOnAnSdkThatDoesNotAnswerWithinTenSecondsOfRealTime) {
    sdk().holdInitialization(true);
    // Start is not used, because it waits for initialization and expects it to succeed. The
    // component is given neither an event sink nor settings, so the task's answer is all there is
    // to check.
    AdsNative& native = platform::GameObject::Create("Ads").AddComponent<AdsNative>();
    const Task<bool> start = native.InitAsync(nullptr, nullptr);
    const std::int64_t askedAt = clock().RealNanoseconds();
    // 1000 frames are about 16.7 s, enough to pass the ten-second limit.
    FramesUntil([&] { return start.IsCompleted(); }, 1'000);
    const double seconds = static_cast<double>(clock().RealNanoseconds() - askedAt) / 1e9;
    EXPECT_GE(seconds, 10.0);
    EXPECT_LT(seconds, 10.05);
    EXPECT_FALSE(start.Result());

    // A late answer changes nothing.
    sdk().ReleaseInitialization();
    Frames(2);
    EXPECT_FALSE(start.Result());
}

}  // namespace
