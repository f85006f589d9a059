/*
 * Rewarded shows stay pending on a Completion that the test reaches through answer, while loads
 * and interstitials finish at once with fixed results. The three events are only handed out for
 * subscribers; no show raises them here.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/interfaces/IAdsManager.h"
#include "platform/events/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/tasks/Completion.h"
#include "platform/tasks/Task.h"

namespace campz::test {

// The framework's advert manager as the result screens see it: a show waits until the test answers it
// (earned, not earned or an error).
class ScriptedAds : public platform::Behaviour, public OrvaneLib::IAdsManager {
public:
    platform::Event<const OrvaneLib::AdsEventData&>& OnAdTimeout() override { return timeout_; }
    platform::Event<const std::string&>& OnRewardedAdCompleted() override { return rewarded_; }
    platform::Event<const std::string&>& OnInterstitialAdCompleted() override { return interstitial_; }
    std::string ImplName() override { return "Scripted"; }
    std::string CurrentRewardedAdUnitId() override { return ""; }
    std::string CurrentInterstitialAdUnitId() override { return ""; }
    bool IsAdWatching_Deprecated() const override { return false; }
    platform::Task<bool> LoadInterstitialAsync() override { return platform::Task<bool>::FromResult(true); }
    platform::Task<bool> LoadRewardedAsync() override { return platform::Task<bool>::FromResult(true); }
    // An interstitial is refused immediately and is not counted in shows.
    platform::Task<bool> ShowInterstitialAsync(std::string) override {
        return platform::Task<bool>::FromResult(false);
    }
    // Each show gets a Completion of its own, so a second show replaces answer; a test that still
    // has to settle the first must have kept its pointer.
    platform::Task<bool> ShowRewardedAsync(std::string) override {
        ++shows;
        answer = std::make_shared<platform::Completion<bool>>();
        return Wait(answer);
    }

    // Being static and taking the pointer by value, the coroutine owns its Completion and needs
    // neither this nor answer after suspending.
    static platform::Task<bool> Wait(std::shared_ptr<platform::Completion<bool>> pending) {
        const bool earned = co_await *pending;
        co_return earned;
    }

    int shows = 0;
    // Null until the first rewarded show.
    std::shared_ptr<platform::Completion<bool>> answer;

private:
    platform::Event<const OrvaneLib::AdsEventData&> timeout_;
    platform::Event<const std::string&> rewarded_;
    platform::Event<const std::string&> interstitial_;
};

}  // namespace campz::test
