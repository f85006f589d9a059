#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/OrvaneLibSettings.h"
#include "framework/interfaces/AdsEventData.h"
#include "platform/GuardedCall.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib {

// Takes the advert events of an implementation, from whatever thread the SDK reported them on.
using AdsEventSink = std::function<void(const AdsEventData&)>;

// Hands an event to the sink, if there is one, from whatever thread reports it; a failing sink costs
// only its event, with a line under `logTag`.
inline void ForwardAdsEvent(const AdsEventSink& sink, const AdsEventData& e, std::string_view logTag) {
    if (!sink) {
        return;
    }
    platform::GuardedCall([logTag] { return std::string(logTag) + " The advert event sink"; },
                          [&] { sink(e); });
}

// One way of showing adverts, behind AdsManager; it lives on the manager's child "Ads". Every operation
// answers on the main thread.
class IAdsImpl {
public:
    virtual ~IAdsImpl() = default;

    // Starts the SDK and keeps the sink and the settings (null when the asset is missing); true once the
    // SDK is ready, false when it did not answer in time.
    virtual platform::Task<bool> InitAsync(AdsEventSink onEvent,
                                           std::shared_ptr<const OrvaneLibSettings> settings) = 0;
    // Whether this device can show adverts at all.
    virtual bool IsSupport() const = 0;
    virtual platform::Task<bool> LoadInterstitialAsync() = 0;
    virtual platform::Task<bool> LoadRewardedAsync() = 0;
    // True when the advert was shown and closed; loads one first when none is ready.
    virtual platform::Task<bool> EnsureAndShowInterstitialAsync(std::string placement) = 0;
    // True when the advert closed after the user earned the reward.
    virtual platform::Task<bool> EnsureAndShowRewardedAsync(std::string placement) = 0;
};

}  // namespace OrvaneLib
