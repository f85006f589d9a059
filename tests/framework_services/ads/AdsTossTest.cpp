/*
 * Drives an AdsToss through a scripted host app: each request goes out as a bridge call, and the
 * host's answers come back as JSON sent to "_OnAdEvent" on the object "Ads". The tests read the
 * outcome in three places: the request's task, the pending keys and the record of forwarded
 * events. A request waits under a key of kind, phase and unit id, and an event must match all
 * three parts to answer it. Sent events take effect only once a frame runs, so a Step, RunFrames
 * or Finish has to follow them. The fail-safe limits are measured in real time, the delay before
 * the next rewarded load in game time.
 */
#include "framework_services/ads/AdsToss.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/text/Json.h"
#include "tests/framework_services/HostAppTest.h"

namespace {

using OrvaneLib::AdsEventData;
using OrvaneLib::AdsEventType;
using OrvaneLib::AdsToss;
using platform::Task;

// Both differ from the android ids that Make also fills in, so a request that read the wrong
// setting would show it in its argument and in its key.
constexpr const char* kRewardedUnit = "t-r";
constexpr const char* kInterstitialUnit = "t-i";

// One event as the host writes it.
std::string HostEvent(const std::string& kind, const std::string& phase, const std::string& eventType,
                      const std::string& adUnitId, const std::string& error = "") {
    // The error field is written even when there is none. An empty text counts as no error:
    // "loaded" with "" answers true, while "loaded" with "NO_FILL" answers false.
    platform::Json event = {{"kind", kind},   {"phase", phase},       {"eventType", eventType},
                            {"error", error}, {"adUnitId", adUnitId}, {"rawEvent", {{"type", eventType}}}};
    return platform::JsonDump(event);
}

// An AdsToss on the object "Ads" inside the scripted host app, with the host app's unit ids of the
// settings, forwarding into a record of its events.
class AdsTossTest : public campz::test::HostAppTest {
protected:
    // Built on first use with the default ids. After a Make it returns the newest component, so a
    // reference taken before that Make must not be used again.
    AdsToss& toss() {
        if (toss_ == nullptr) {
            Make(kRewardedUnit, kInterstitialUnit);
        }
        return *toss_;
    }

    // A fresh AdsToss with these unit ids in place of the one there was.
    AdsToss& Make(const std::string& rewardedId, const std::string& interstitialId) {
        // Host messages are addressed by object name, so the old "Ads" is destroyed and given a
        // frame to go before another object of that name is created.
        if (toss_ != nullptr) {
            platform::Object::Destroy(toss_->gameObject());
            engine().Step();
        }
        auto settings = std::make_shared<OrvaneLib::OrvaneLibSettings>();
        settings->tossRewardedId = rewardedId;
        settings->tossInterstitialId = interstitialId;
        // The android ids are not the host app's.
        settings->androidRewardedId = "a-r";
        settings->androidInterstitialId = "a-i";
        toss_ = &platform::GameObject::Create("Ads").AddComponent<AdsToss>();
        EXPECT_TRUE(Finish(toss_->InitAsync([this](const AdsEventData& e) { forwarded_.push_back(e); },
                                            std::move(settings))));
        // Drops whatever was forwarded by the previous AdsToss or during this start. The host's
        // own call record is not cleared, so counts from Calls run on across a Make.
        forwarded_.clear();
        return *toss_;
    }

    // The host's event, delivered in the next frame.
    void Event(const std::string& kind, const std::string& phase, const std::string& eventType,
               const std::string& unit, const std::string& error = "") {
        Send("Ads", "_OnAdEvent", HostEvent(kind, phase, eventType, unit, error));
    }

    std::size_t Calls(const char* function) { return host().CallsOf(function).size(); }

    // Keeps only the types, in order of arrival, so a test can compare a whole sequence of events
    // at once.
    std::vector<AdsEventType> ForwardedTypes() const {
        std::vector<AdsEventType> types;
        for (const AdsEventData& e : forwarded_) {
            types.push_back(e.Type);
        }
        return types;
    }

    std::vector<AdsEventData> forwarded_;

private:
    // The component lives on its scene object and is not owned here; Make replaces the pointer
    // whenever it destroys that object.
    AdsToss* toss_ = nullptr;
};

// Kind and phase give the four requests four different keys, so they can all wait at the same time
// without displacing one another.
TEST_F(AdsTossTest, EachRequestNamesThisObjectAndTheHostAppUnitIdAndWaitsUnderItsKey) {
    EXPECT_EQ(AdsToss::_CreateKey("rewarded", "ensure_show", "t-r"), "rewarded|ensure_show|t-r");
    const Task<bool> interstitialLoad = toss().LoadInterstitialAsync();
    const Task<bool> rewardedLoad = toss().LoadRewardedAsync();
    const Task<bool> interstitialShow = toss().EnsureAndShowInterstitialAsync("interstitial");
    const Task<bool> rewardedShow = toss().EnsureAndShowRewardedAsync("rewarded");
    const struct {
        const char* function;
        const char* key;
    } requests[] = {
        {"AIT_LoadInterstitial", "interstitial|load|t-i"},
        {"AIT_LoadRewarded", "rewarded|load|t-r"},
        {"AIT_EnsureAndShowInterstitial", "interstitial|ensure_show|t-i"},
        {"AIT_EnsureAndShowRewarded", "rewarded|ensure_show|t-r"},
    };
    for (const auto& request : requests) {
        const std::vector<platform::TossHostCall> calls = host().CallsOf(request.function);
        ASSERT_EQ(calls.size(), 1u) << request.function;
        EXPECT_EQ(calls[0].receiver, (platform::HostCallbackTarget{"Ads", "_OnAdEvent"})) << request.function;
        // The expected argument is the text after the last separator of the key:
        // "interstitial|load|t-i" gives "t-i".
        const std::string unit = std::string(request.key).substr(std::string(request.key).rfind('|') + 1);
        EXPECT_EQ(calls[0].arguments, std::vector<std::string>{unit}) << request.function;
        EXPECT_TRUE(toss().IsPending(request.key)) << request.function;
    }
    // The script holds no answer for these calls, so the frames must neither end a request nor
    // forward anything.
    engine().RunFrames(5);
    EXPECT_FALSE(interstitialLoad.IsCompleted() || rewardedLoad.IsCompleted() ||
                 interstitialShow.IsCompleted() || rewardedShow.IsCompleted());
    EXPECT_TRUE(forwarded_.empty());
}

// Both loads use the key "rewarded|load|t-r", and a key holds one waiting request. The older one
// ends with false rather than an exception, and the host's "loaded" then answers the newer one
// alone.
TEST_F(AdsTossTest, ANewRequestUnderAWaitingKeyAnswersTheOlderOneFalse) {
    const Task<bool> first = toss().LoadRewardedAsync();
    const Task<bool> second = toss().LoadRewardedAsync();
    engine().Step();
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_FALSE(first.Result());
    EXPECT_FALSE(second.IsCompleted());
    // Another key is another request.
    const Task<bool> interstitial = toss().LoadInterstitialAsync();
    Event("rewarded", "load", "loaded", kRewardedUnit);
    EXPECT_TRUE(Finish(second));
    EXPECT_FALSE(interstitial.IsCompleted());
}

// Picks which call a case makes, and with it the kind, phase and unit id its events must carry to
// match the waiting key.
enum class Request { Load, InterstitialShow, RewardedShow };

// One conversation with the host: the request, the events sent after it, the answer expected from
// the task and the types expected in the record.
struct EventsCase {
    const char* label;
    Request request;
    // Event names, each with its error text.
    std::vector<std::pair<std::string, std::string>> events;
    // Nothing: the request still waits.
    std::optional<bool> answer;
    std::vector<AdsEventType> forwarded;
};

// A load ends on "loaded" or on an error, an interstitial show on "dismissed" with true or
// "failedToShow" with false. For a rewarded show the end only closes it; the answer is whether
// "userEarnedReward" came before. An error text outweighs the event's name: "show" with "BLOCKED"
// is forwarded as Error and answers false.
TEST_F(AdsTossTest, TheHostsEventsAreForwardedAndAnswerTheWaitingRequestAsTheyMean) {
    using T = AdsEventType;
    // Names match by exact case, so "Loaded" is as unknown as "prepared": both are forwarded as
    // Error yet leave the request waiting. In "rewarded earned then failed" the reward is noted
    // first, so the later "failedToShow" still ends the show with true.
    const std::vector<EventsCase> cases = {
        {"load requested", Request::Load, {{"requested", ""}}, std::nullopt, {T::Requested}},
        {"load loaded", Request::Load, {{"requested", ""}, {"loaded", ""}}, true, {T::Requested, T::Loaded}},
        {"load with an error", Request::Load, {{"loaded", "NO_FILL"}}, false, {T::Error}},
        {"load named error", Request::Load, {{"error", ""}}, false, {T::Error}},
        {"load of an unknown name", Request::Load, {{"prepared", ""}}, std::nullopt, {T::Error}},
        {"load with a capital", Request::Load, {{"Loaded", ""}}, std::nullopt, {T::Error}},
        {"load dismissed", Request::Load, {{"dismissed", ""}}, std::nullopt, {T::Dismissed}},
        {"interstitial watched",
         Request::InterstitialShow,
         {{"show", ""}, {"impression", ""}, {"clicked", ""}, {"dismissed", ""}},
         true,
         {T::Show, T::Impression, T::Clicked, T::Dismissed}},
        {"interstitial fails", Request::InterstitialShow, {{"failedToShow", ""}}, false, {T::FailedToShow}},
        {"interstitial loaded", Request::InterstitialShow, {{"loaded", ""}}, std::nullopt, {T::Loaded}},
        {"interstitial reward",
         Request::InterstitialShow,
         {{"userEarnedReward", ""}},
         std::nullopt,
         {T::UserEarnedReward}},
        {"show with an error", Request::InterstitialShow, {{"show", "BLOCKED"}}, false, {T::Error}},
        {"rewarded earned then dismissed",
         Request::RewardedShow,
         {{"show", ""}, {"userEarnedReward", ""}, {"dismissed", ""}},
         true,
         {T::Show, T::UserEarnedReward, T::Dismissed}},
        {"rewarded dismissed early",
         Request::RewardedShow,
         {{"show", ""}, {"dismissed", ""}},
         false,
         {T::Show, T::Dismissed}},
        {"rewarded earned then failed",
         Request::RewardedShow,
         {{"userEarnedReward", ""}, {"failedToShow", ""}},
         true,
         {T::UserEarnedReward, T::FailedToShow}},
        {"rewarded fails", Request::RewardedShow, {{"failedToShow", ""}}, false, {T::FailedToShow}},
        {"rewarded earned, still up",
         Request::RewardedShow,
         {{"show", ""}, {"userEarnedReward", ""}},
         std::nullopt,
         {T::Show, T::UserEarnedReward}},
        {"rewarded timeout named by the host",
         Request::RewardedShow,
         {{"timeout", ""}},
         std::nullopt,
         {T::Timeout}},
    };
    for (const EventsCase& c : cases) {
        // Some cases leave their request waiting on purpose. A new AdsToss for each case keeps
        // that key, an earned reward and the forwarded record out of the next one.
        AdsToss& ads = Make(kRewardedUnit, kInterstitialUnit);
        Task<bool> request;
        // These defaults describe a rewarded show; the switch changes only what differs for the
        // other two requests.
        std::string kind = "rewarded";
        std::string phase = "ensure_show";
        std::string unit = kRewardedUnit;
        switch (c.request) {
            case Request::Load:
                request = ads.LoadRewardedAsync();
                phase = "load";
                break;
            case Request::InterstitialShow:
                request = ads.EnsureAndShowInterstitialAsync("interstitial");
                kind = "interstitial";
                unit = kInterstitialUnit;
                break;
            case Request::RewardedShow:
                request = ads.EnsureAndShowRewardedAsync("rewarded");
                break;
        }
        for (const auto& [name, error] : c.events) {
            Event(kind, phase, name, unit, error);
        }
        // All events of the case are queued before this and are handled in order here. An
        // interstitial's end may already have started the next load by now, but that load waits
        // under the "load" phase and does not disturb the "ensure_show" key checked below.
        engine().RunFrames(2);
        ASSERT_EQ(request.IsCompleted(), c.answer.has_value()) << c.label;
        if (c.answer) {
            EXPECT_EQ(request.Result(), *c.answer) << c.label;
        }
        // The key has to be released exactly when the task is answered, so pending is the opposite
        // of having an answer.
        EXPECT_EQ(ads.IsPending(AdsToss::_CreateKey(kind, phase, unit)), !c.answer.has_value()) << c.label;
        EXPECT_EQ(ForwardedTypes(), c.forwarded) << c.label;
        // Stops the test here if nothing was forwarded, since back() on an empty vector is
        // undefined.
        ASSERT_FALSE(forwarded_.empty()) << c.label;
        // Forwarded as the host wrote it.
        const AdsEventData& last = forwarded_.back();
        EXPECT_EQ(last.Kind, kind) << c.label;
        EXPECT_EQ(last.Phase, phase) << c.label;
        EXPECT_EQ(last.AdUnitId, unit) << c.label;
        // The error text is passed on unchanged even when the type becomes Error, so an event of
        // an unknown name arrives as Error with an empty text.
        EXPECT_EQ(last.Error, c.events.back().second) << c.label;
    }
}

// The waiting key is "rewarded|load|t-r", and each of the first three events misses it in one
// part: the unit id, then the kind, then the phase. All three are still forwarded. The unreadable
// texts are not, and that includes valid JSON whose "kind" is a number.
TEST_F(AdsTossTest, EventsForKeysWithNothingWaitingAndUnreadableOnesAnswerNothing) {
    const Task<bool> load = toss().LoadRewardedAsync();
    Event("rewarded", "load", "loaded", "another-unit");
    Event("interstitial", "load", "loaded", kRewardedUnit);
    Event("rewarded", "ensure_show", "dismissed", kRewardedUnit);
    for (const char* unreadable : {"", "null", "not json", "[1]", R"({"kind":5})"}) {
        Send("Ads", "_OnAdEvent", unreadable);
    }
    engine().RunFrames(2);
    EXPECT_FALSE(load.IsCompleted());
    EXPECT_EQ(ForwardedTypes(), (std::vector<AdsEventType>{AdsEventType::Loaded, AdsEventType::Loaded,
                                                           AdsEventType::Dismissed}));
    // A show's end with nothing waiting loads nothing either.
    engine().RunFrames(30);
    // Thirty frames are about half a second, well past the delay before a rewarded load, so the
    // one call counted is the load this test made itself.
    EXPECT_EQ(Calls("AIT_LoadRewarded"), 1u);
    // An event with missing parts makes a key with empty ones.
    const Task<bool> unnamed = Make("", "").LoadInterstitialAsync();
    // The missing unit id reads as empty, which gives the key "interstitial|load|", the same one a
    // request with an empty unit id waits under.
    Send("Ads", "_OnAdEvent", R"({"kind":"interstitial","phase":"load","eventType":"loaded"})");
    EXPECT_TRUE(Finish(unnamed));
}

TEST_F(AdsTossTest, AShowThatHearsNothingEndsByItsFailSafeInRealTimeWithOneTimeout) {
    // As while an advert covers the app: no game time.
    engine().timeScale(0.f);
    const Task<bool> show = toss().EnsureAndShowRewardedAsync("rewarded");
    // Stops 100 ms short of the limit; the 200 ms that follow pass it by 100 ms, which pins the
    // timeout from both sides.
    PassRealTime(AdsToss::EnsureShowFailSafeTimeoutMs - 100);
    EXPECT_FALSE(show.IsCompleted());
    EXPECT_TRUE(forwarded_.empty());
    PassRealTime(200);
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_FALSE(show.Result());
    EXPECT_FALSE(toss().IsPending("rewarded|ensure_show|t-r"));
    ASSERT_EQ(forwarded_.size(), 1u);
    EXPECT_EQ(forwarded_[0].Kind, "rewarded");
    EXPECT_EQ(forwarded_[0].Phase, "ensure_show");
    EXPECT_EQ(forwarded_[0].Type, AdsEventType::Timeout);
    EXPECT_EQ(forwarded_[0].Error, "Ad session fail-safe timeout");
    EXPECT_EQ(forwarded_[0].AdUnitId, kRewardedUnit);

    // The host's late end is only forwarded.
    Event("rewarded", "ensure_show", "dismissed", kRewardedUnit);
    // Another full period with no second Timeout in the record shows that the fail-safe ended
    // together with its show.
    PassRealTime(AdsToss::EnsureShowFailSafeTimeoutMs);
    EXPECT_EQ(ForwardedTypes(), (std::vector<AdsEventType>{AdsEventType::Timeout, AdsEventType::Dismissed}));

    // A unit id that holds the separator is cut at it in the Timeout.
    const Task<bool> cut = Make("unit|b", kInterstitialUnit).EnsureAndShowRewardedAsync("rewarded");
    // The key here is "rewarded|ensure_show|unit|b". The Timeout takes its fields from the key
    // split at each '|', so its third part is "unit" and the "b" is lost.
    PassRealTime(AdsToss::EnsureShowFailSafeTimeoutMs);
    EXPECT_FALSE(Finish(cut));
    ASSERT_EQ(forwarded_.size(), 1u);
    EXPECT_EQ(forwarded_[0].AdUnitId, "unit");
}

// Unlike a show's fail-safe, a load's timeout forwards no event: the caller learns of it only
// through the false answer.
TEST_F(AdsTossTest, ALoadThatHearsNothingAnswersFalseAfterThirtySecondsAndLeavesNothingWaiting) {
    engine().timeScale(0.f);
    const Task<bool> load = toss().LoadInterstitialAsync();
    PassRealTime(AdsToss::kLoadTimeoutMs - 100);
    EXPECT_FALSE(load.IsCompleted());
    PassRealTime(200);
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_FALSE(load.Result());
    EXPECT_FALSE(toss().IsPending("interstitial|load|t-i"));
    EXPECT_TRUE(forwarded_.empty());
    // A late "loaded" is only forwarded, and the next load waits for its own answer.
    Event("interstitial", "load", "loaded", kInterstitialUnit);
    engine().Step();
    EXPECT_EQ(ForwardedTypes(), std::vector<AdsEventType>{AdsEventType::Loaded});
    const Task<bool> next = toss().LoadInterstitialAsync();
    engine().RunFrames(3);
    EXPECT_FALSE(next.IsCompleted());
}

TEST_F(AdsTossTest, TheNextAdvertLoadsAfterTheShowsEndRewardedAfterItsGameTimeDelayAndAFrame) {
    // Rewarded: 250 ms of game time, then one frame.
    const Task<bool> rewarded = toss().EnsureAndShowRewardedAsync("rewarded");
    Event("rewarded", "ensure_show", "dismissed", kRewardedUnit);
    // Game time before the frame that takes the end.
    const std::int64_t endedNs = engine().time().scaledNs;
    // This frame delivers "dismissed" and ends the show. The next load is counted from the game
    // time taken before it.
    engine().Step();
    ASSERT_TRUE(rewarded.IsCompleted());
    int frames = 0;
    while (Calls("AIT_LoadRewarded") == 0 && frames < 100) {
        // With a delay of 250 ms and frames of about 16.7 ms, the load must come no earlier than
        // 266.7 ms after the end, and while it is still missing the time must be below 283.3 ms.
        // The cap of 100 frames keeps a load that never comes from hanging the test.
        EXPECT_LT(engine().time().scaledNs - endedNs, AdsToss::kPreloadDelayMs * 1'000'000 + 2 * 16'666'667);
        engine().Step();
        ++frames;
    }
    ASSERT_EQ(Calls("AIT_LoadRewarded"), 1u);
    EXPECT_GE(engine().time().scaledNs - endedNs, AdsToss::kPreloadDelayMs * 1'000'000 + 16'666'667);
    EXPECT_EQ(host().CallsOf("AIT_LoadRewarded")[0].arguments, std::vector<std::string>{kRewardedUnit});
    // The automatic load waits under the same key as one asked for through LoadRewardedAsync, so
    // an explicit load made now would displace it.
    EXPECT_TRUE(toss().IsPending("rewarded|load|t-r"));

    // Interstitial: one frame.
    const Task<bool> interstitial = toss().EnsureAndShowInterstitialAsync("interstitial");
    Event("interstitial", "ensure_show", "failedToShow", kInterstitialUnit);
    engine().Step();
    ASSERT_TRUE(interstitial.IsCompleted());
    // The frame that ends the show must not send the load yet; the one after it does.
    EXPECT_EQ(Calls("AIT_LoadInterstitial"), 0u);
    engine().Step();
    EXPECT_EQ(Calls("AIT_LoadInterstitial"), 1u);

    // Without a unit id nothing loads.
    AdsToss& unnamed = Make("", "");
    const Task<bool> shows[] = {unnamed.EnsureAndShowRewardedAsync("rewarded"),
                                unnamed.EnsureAndShowInterstitialAsync("interstitial")};
    // An empty unit id still makes a usable key, so both shows end normally. Only the load that
    // would follow them is left out.
    Event("rewarded", "ensure_show", "dismissed", "");
    Event("interstitial", "ensure_show", "dismissed", "");
    engine().RunFrames(60);
    EXPECT_TRUE(shows[0].IsCompleted() && shows[1].IsCompleted());
    // Still the one call from the first half of the test, as Make leaves the host's record alone.
    // Sixty frames are about a second, ample for the rewarded delay.
    EXPECT_EQ(Calls("AIT_LoadRewarded"), 1u);
    EXPECT_EQ(Calls("AIT_LoadInterstitial"), 1u);
}

// The exception is kept in the task and comes out of Result, not out of the call that made the
// request. No frame runs before the check, so the task is already complete when the call returns.
TEST_F(AdsTossTest, ABridgeCallThatThrowsFailsItsRequestAndLeavesNothingWaiting) {
    // Fail covers a single call here: the later load in this test reaches the host and is answered
    // as usual.
    Fail("AIT_LoadRewarded");
    Fail("AIT_EnsureAndShowInterstitial");
    const Task<bool> load = toss().LoadRewardedAsync();
    const Task<bool> show = toss().EnsureAndShowInterstitialAsync("interstitial");
    ASSERT_TRUE(load.IsCompleted() && show.IsCompleted());
    EXPECT_THROW(load.Result(), std::runtime_error);
    EXPECT_THROW(show.Result(), std::runtime_error);
    EXPECT_FALSE(toss().IsPending("rewarded|load|t-r"));
    EXPECT_FALSE(toss().IsPending("interstitial|ensure_show|t-i"));
    // The next request goes out and waits.
    const Task<bool> again = toss().LoadRewardedAsync();
    EXPECT_TRUE(toss().IsPending("rewarded|load|t-r"));
    Event("rewarded", "load", "loaded", kRewardedUnit);
    EXPECT_TRUE(Finish(again));
}

}  // namespace
