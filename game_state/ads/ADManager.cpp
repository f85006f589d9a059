/*
 * Turns each advert request into a coroutine that awaits the framework's advert manager and deals
 * with the result. The two public calls hand over to static coroutines, so nothing after a
 * suspension reads this object. A rewarded request ends in one of three ways: reward earned, no
 * advert, or an error that is logged and passed on. The interstitial path depends on one counter
 * kept between calls. The managers, the world and the lobby are looked up at the moment of use,
 * and a null one just skips its step.
 */
#include "game_state/ads/ADManager.h"

#include <exception>
#include <utility>
#include <vector>

#include "framework/Managers.h"
#include "framework_services/analytics/AnalyticsManager.h"
#include "game_state/loading/GameManager.h"
#include "game_state/screens/ILobbyController.h"
#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/ui/Localization.h"

namespace {

// Sends one analytics event about the rewarded placement, without waiting for its delivery.
void LogRewarded(std::string eventName, std::vector<OrvaneLib::AnalyticsLogParam> extra = {}) {
    std::vector<OrvaneLib::AnalyticsLogParam> params{
        {"placement", std::string(ADManager::PLACEMENT_REWARDED)}};
    params.insert(params.end(), extra.begin(), extra.end());
    if (OrvaneLib::AnalyticsManager* analytics = OrvaneLib::AnalyticsManager::Instance()) {
        analytics->LogEventAsync(std::move(eventName), std::move(params)).Forget();
    }
}

// Rethrows the stored exception only to learn its type. `error` must not be null; ShowRewarded
// checks that before it calls.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

void ADManager::ShowNoAdvertToast() {
    if (GameManager* manager = GameManager::Instance()) {
        manager->MiddleToast(platform::Localization::Current().Translate(kNoAdvertTerm), false);
    }
}

void ADManager::Initialize() {
    OrvaneLib::IAdsManager* ads = OrvaneLib::Managers::Ads();
    // The flag is set only once an advert manager exists, so a call made too early leaves the
    // subscription to a later one, and repeated calls never subscribe twice.
    if (!_timeoutSubscribed && ads != nullptr) {
        _timeoutSubscribed = true;
        timeoutToast_ =
            ads->OnAdTimeout().Subscribe([](const OrvaneLib::AdsEventData&) { ShowNoAdvertToast(); });
    }
    if (ads != nullptr) {
        ads->LoadInterstitialAsync().Forget();
        ads->LoadRewardedAsync().Forget();
    }
}

platform::Task<bool> ADManager::ShowRewardedAsync() {
    return ShowRewarded();
}

platform::Task<void> ADManager::ShowInterstitialAsync() {
    return ShowInterstitial(platform::Ref<ADManager>(this));
}

platform::Task<bool> ADManager::ShowRewarded() {
    LogRewarded("ad_rewarded_start");
    bool earned = false;
    // Without an advert manager there is no advert, as with one that has no implementation.
    if (OrvaneLib::IAdsManager* ads = OrvaneLib::Managers::Ads()) {
        const platform::Task<bool> showing = ads->ShowRewardedAsync(std::string(PLACEMENT_REWARDED));
        std::exception_ptr error;
        try {
            earned = co_await showing;
        } catch (...) {
            error = std::current_exception();
        }
        // Leaves by rethrowing, so an error is never reported a second time below as
        // no_ad_available.
        if (error) {
            const std::string message = MessageOf(error);
            LogRewarded("ad_rewarded_fail", {{"error", message}});
            platform::Log::Error("[ADManager] the rewarded advert failed: " + message);
            std::rethrow_exception(error);
        }
    }
    if (earned) {
        LogRewarded("ad_rewarded_complete");
        if (World* world = World::Instance()) {
            world->PointVip(world->PointVip() + 1);
        }
        co_return true;
    }
    LogRewarded("ad_rewarded_fail", {{"error", "no_ad_available"}});
    ShowNoAdvertToast();
    if (ILobbyController* lobby = ILobbyController::slot.get()) {
        lobby->SetLoading(false);
    }
    co_return false;
}

platform::Task<void> ADManager::ShowInterstitial(platform::Ref<ADManager> self) {
    if (!self.alive()) {
        co_return;
    }
    const int32_t count = self->showInterstitialCount;
    // Counts 0 to 3 only step up. The fifth call finds 4, goes on to the advert and starts again
    // from 0.
    if (count == 0 || count % 4 != 0) {
        self->showInterstitialCount = count + 1;
        co_return;
    }
    // Reset before the wait, so calls made while the advert is showing already count towards the
    // next one.
    self->showInterstitialCount = 0;
    if (OrvaneLib::IAdsManager* ads = OrvaneLib::Managers::Ads()) {
        const platform::Task<bool> showing = ads->ShowInterstitialAsync(std::string(PLACEMENT_INTERSTITIAL));
        co_await showing;
    }
}
