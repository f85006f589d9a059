/*
 * Runs the advert facade against a scripted advert manager, so that each ending of a show can be
 * chosen and its effects read back. SetUp puts the fake into the framework's manager slot and a
 * recording spinner into the lobby slot, then waits for analytics to start and clears its events.
 * A rewarded test picks an outcome, pumps the engine until the show has ended and its events have
 * arrived, and compares points, toasts and event parameters. The recorded lists are compared
 * whole, so an extra or missing entry fails a test as well as a wrong one.
 */
#include "game_state/ads/ADManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Managers.h"
#include "framework/interfaces/IAdsManager.h"
#include "framework_services/analytics/AnalyticsManager.h"
#include "game_state/screens/ILobbyController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "tests/game_state/GameManagerFixture.h"

namespace {

using platform::AnalyticsSdkEvent;
using platform::AnalyticsSdkParameter;
using Params = std::vector<AnalyticsSdkParameter>;

// The framework's advert manager as the facade sees it: each show answers the next scripted outcome.
class RecordingAds : public platform::Behaviour, public OrvaneLib::IAdsManager {
public:
    // The three endings of a rewarded show: a true result, a false result, or an exception.
    // Interstitial shows ignore it.
    enum class Outcome { Earned, NotAvailable, Fails };

    // The events are handed out by reference to public fields, so a test can raise one itself, as
    // the time-out test does with timeout.
    platform::Event<const OrvaneLib::AdsEventData&>& OnAdTimeout() override { return timeout; }
    platform::Event<const std::string&>& OnRewardedAdCompleted() override { return rewarded; }
    platform::Event<const std::string&>& OnInterstitialAdCompleted() override { return interstitial; }
    std::string ImplName() override { return "Recording"; }
    std::string CurrentRewardedAdUnitId() override { return ""; }
    std::string CurrentInterstitialAdUnitId() override { return ""; }
    bool IsAdWatching_Deprecated() const override { return false; }
    // Loads finish at once and succeed; what the tests look at is how often they were asked for.
    platform::Task<bool> LoadInterstitialAsync() override {
        ++interstitialLoads;
        return platform::Task<bool>::FromResult(true);
    }
    platform::Task<bool> LoadRewardedAsync() override {
        ++rewardedLoads;
        return platform::Task<bool>::FromResult(true);
    }
    // Shares the placements list with the rewarded shows, so the list holds both kinds in call
    // order.
    platform::Task<bool> ShowInterstitialAsync(std::string placement) override {
        placements.push_back(placement);
        return platform::Task<bool>::FromResult(true);
    }
    platform::Task<bool> ShowRewardedAsync(std::string placement) override { return Show(this, placement); }

    // A static coroutine that takes the placement by value: the copy lives in the coroutine frame
    // and stays valid across the wait. The component behind self must outlive the task.
    static platform::Task<bool> Show(RecordingAds* self, std::string placement) {
        self->placements.push_back(placement);
        // The result comes a frame later, so a test has to pump the engine before it can read it.
        // The outcome is read only after this wait.
        co_await platform::NextFrame();
        if (self->outcome == Outcome::Fails) {
            // This text comes back as the "error" parameter that the failing test expects.
            throw std::runtime_error("sdk exploded");
        }
        co_return self->outcome == Outcome::Earned;
    }

    Outcome outcome = Outcome::Earned;
    int interstitialLoads = 0;
    int rewardedLoads = 0;
    std::vector<std::string> placements;
    platform::Event<const OrvaneLib::AdsEventData&> timeout;
    platform::Event<const std::string&> rewarded;
    platform::Event<const std::string&> interstitial;
};

// Stands in for the lobby and keeps the SetLoading values in order, so a test can tell a single
// "off" from an "on" followed by an "off".
class RecordingSpinner : public platform::Behaviour, public ILobbyController {
public:
    void SetLoading(bool isLoading) override { loading.push_back(isLoading); }
    void InitLobbyData() override {}
    platform::GameObject* objNews() override { return nullptr; }
    IUICanvasView* CanvasViewLobby() override { return nullptr; }
    ICtrExpBuff* ctrExpBuff() override { return nullptr; }
    std::vector<bool> loading;
};

class Adverts : public campz::test::GameManagerFixture {
protected:
    void SetUp() override {
        platform::GameObject& object = platform::GameObject::Create("Ads");
        platform::Object::DontDestroyOnLoad(object);
        ads = object.AddComponent<RecordingAds>();
        // Both fakes must be in their slots before a test calls the facade, which is why this is
        // done here and not in the tests.
        OrvaneLib::Managers::Instance()->_ads.Set(*ads);
        platform::GameObject& lobbyObject = platform::GameObject::Create("Lobby");
        lobby = lobbyObject.AddComponent<RecordingSpinner>();
        ILobbyController::slot.Fill(*lobby);
        // Analytics starts asynchronously. Waiting for it and then clearing the events lets the
        // tests count from zero, without anything sent during the start.
        const platform::Task<bool> started = OrvaneLib::AnalyticsManager::Instance()->InitAsync();
        RunUntilWithPool([&] { return started.IsCompleted(); });
        sdk().ClearEvents();
    }

    platform::AnalyticsSdk& sdk() { return engine().System<platform::AnalyticsSdk>(); }
    ADManager& manager() { return *ADManager::Instance(); }
    // Counts toasts by the sound they play, so a toast without that sound would not show up here.
    std::size_t Toasts() { return engine().System<platform::AudioSystem>().PlayCount("common_sfx_tooltip"); }

    // Runs one rewarded advert to its end and waits for the analytics to arrive.
    platform::Task<bool> Rewarded(std::size_t events) {
        platform::Task<bool> shown = manager().ShowRewardedAsync();
        // The show can end before its events are delivered, so both are awaited. The number is a
        // minimum, and a show that ended in an exception counts as completed too.
        RunUntilWithPool([&] { return shown.IsCompleted() && sdk().Events().size() >= events; });
        return shown;
    }
    // The events, by name and parameters (delivery may reorder them).
    std::vector<std::pair<std::string, Params>> Events() {
        std::vector<std::pair<std::string, Params>> events;
        for (const AnalyticsSdkEvent& event : sdk().Events()) {
            events.emplace_back(event.name, event.parameters);
        }
        // Descending by name puts "ad_rewarded_start" before "ad_rewarded_fail" and
        // "ad_rewarded_complete", which is the order the expected lists are written in.
        std::sort(events.begin(), events.end(),
                  [](const auto& a, const auto& b) { return a.first > b.first; });
        return events;
    }

    platform::Ref<RecordingAds> ads;
    platform::Ref<RecordingSpinner> lobby;
};

// The parameters common to the expected events. The failure tests append "error" to a copy, since
// parameter order matters in the comparison.
const Params kPlacement{{"placement", "rewarded"}};

TEST_F(Adverts, ACompletedAdvertSendsStartAndCompleteAndAddsOneVipPoint) {
    // Starting from 4 shows that the point is added to the total: a plain assignment of 1 would
    // not give 5.
    world().PointVip(4);
    const platform::Task<bool> shown = Rewarded(2);
    EXPECT_TRUE(shown.Result());
    EXPECT_EQ(world().PointVip(), 5);
    EXPECT_EQ(ads->placements, std::vector<std::string>{"rewarded"});
    EXPECT_EQ(Events(), (std::vector<std::pair<std::string, Params>>{{"ad_rewarded_start", kPlacement},
                                                                     {"ad_rewarded_complete", kPlacement}}));
    EXPECT_EQ(Toasts(), 0u);
}

TEST_F(Adverts, NoAdvertAvailableSendsFailShowsTheToastOnceAndTurnsTheSpinnerOff) {
    ads->outcome = RecordingAds::Outcome::NotAvailable;
    const platform::Task<bool> shown = Rewarded(2);
    EXPECT_FALSE(shown.Result());
    EXPECT_EQ(world().PointVip(), 0);
    EXPECT_EQ(Toasts(), 1u);
    EXPECT_EQ(toasts().middleText->text(), ADManager::kNoAdvertTerm);
    // The whole list is one "off": showing an advert is not expected to turn the spinner on.
    EXPECT_EQ(lobby->loading, std::vector<bool>{false});
    Params fail = kPlacement;
    fail.push_back({"error", "no_ad_available"});
    EXPECT_EQ(Events(), (std::vector<std::pair<std::string, Params>>{{"ad_rewarded_start", kPlacement},
                                                                     {"ad_rewarded_fail", fail}}));
}

TEST_F(Adverts, AnAdvertErrorSendsFailWithItsMessageAndReachesTheCaller) {
    ads->outcome = RecordingAds::Outcome::Fails;
    const platform::Task<bool> shown = Rewarded(2);
    // Result() rethrows what the coroutine threw, so the failure is reported to analytics and
    // still reaches the caller.
    EXPECT_THROW(shown.Result(), std::runtime_error);
    EXPECT_EQ(world().PointVip(), 0);
    EXPECT_EQ(Toasts(), 0u);
    Params fail = kPlacement;
    fail.push_back({"error", "sdk exploded"});
    EXPECT_EQ(Events(), (std::vector<std::pair<std::string, Params>>{{"ad_rewarded_start", kPlacement},
                                                                     {"ad_rewarded_fail", fail}}));
}

TEST_F(Adverts, TwoInitializeCallsRegisterTheTimeOutToastOnceAndPreloadTwice) {
    manager().Initialize();
    manager().Initialize();
    EXPECT_TRUE(manager()._timeoutSubscribed);
    // Each call preloads both kinds again; only the time-out subscription is guarded by the flag.
    EXPECT_EQ(ads->interstitialLoads, 2);
    EXPECT_EQ(ads->rewardedLoads, 2);
    ads->timeout.Invoke(OrvaneLib::AdsEventData{});
    EXPECT_EQ(Toasts(), 1u);
    EXPECT_EQ(toasts().middleText->text(), ADManager::kNoAdvertTerm);
}

TEST_F(Adverts, TenInterstitialCallsShowTwoOnTheFifthAndTheTenth) {
    std::vector<std::size_t> shownAt;
    for (std::size_t call = 1; call <= 10; ++call) {
        const platform::Task<void> done = manager().ShowInterstitialAsync();
        RunUntil([&] { return done.IsCompleted(); });
        // Compares the number of shows with the number already noted, so a call is recorded only
        // when it added one: after call 5 the sizes are 1 and 0, and 5 is noted.
        if (ads->placements.size() > shownAt.size()) {
            shownAt.push_back(call);
        }
    }
    EXPECT_EQ(shownAt, (std::vector<std::size_t>{5, 10}));
    EXPECT_EQ(ads->placements, (std::vector<std::string>{"interstitial", "interstitial"}));
}

}  // namespace
