#pragma once

#include <string>

#include "framework/interfaces/AdsEventData.h"
#include "platform/events/Event.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib {

// Rewarded and interstitial adverts.
class IAdsManager {
public:
    virtual ~IAdsManager() = default;

    virtual platform::Event<const AdsEventData&>& OnAdTimeout() = 0;
    // The handlers receive the ad unit id.
    virtual platform::Event<const std::string&>& OnRewardedAdCompleted() = 0;
    virtual platform::Event<const std::string&>& OnInterstitialAdCompleted() = 0;
    virtual std::string ImplName() = 0;
    virtual std::string CurrentRewardedAdUnitId() = 0;
    virtual std::string CurrentInterstitialAdUnitId() = 0;
    // True while an advert covers the app, from its show until it is dismissed, fails or times out; the
    // framework's focus glue ignores focus gains meanwhile.
    virtual bool IsAdWatching_Deprecated() const = 0;

    virtual platform::Task<bool> LoadInterstitialAsync() = 0;
    virtual platform::Task<bool> LoadRewardedAsync() = 0;
    // True when the advert was shown and closed.
    virtual platform::Task<bool> ShowInterstitialAsync(std::string placement) = 0;
    // True when the user earned the reward and the advert closed.
    virtual platform::Task<bool> ShowRewardedAsync(std::string placement) = 0;
};

}  // namespace OrvaneLib
