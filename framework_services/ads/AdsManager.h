#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "framework/ManagerRef.h"
#include "framework/OrvaneLibSettings.h"
#include "framework/base/SingletonMB.h"
#include "framework/interfaces/IAdsManager.h"
#include "framework/system/ISystemImpl.h"
#include "framework_services/ads/IAdsImpl.h"
#include "platform/events/Event.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/MainThreadQueue.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib {

// Rewarded and interstitial adverts through the implementation of the running target on the child
// "Ads": the host app's (AdsToss) inside the host app, the advertising SDK's (AdsNative) on every other
// target. On top of the implementation it covers every show with the loading overlay, turns advert
// events into focus changes and completion events, and handles every event on the main thread, whatever
// thread the SDK reported it on. On a device without adverts there is no implementation: every load and
// show answers false at once, no overlay opens and no event is ever raised.
class AdsManager final : public SingletonMB<AdsManager>, public IAdsManager {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.AdsManager";

    AdsManager();

    // Keeps the focus handler and the settings, makes the implementation of the running target (the
    // settings' implementation type takes no part) and, when the device supports adverts, waits for its
    // start; otherwise drops the implementation with its child. An SDK that does not answer within the
    // native implementation's limit is dropped the same way, with a warning. The implementation's failure
    // reaches the caller. Run again, it keeps an implementation it has and takes the new handler.
    platform::Task<void> InitAsync(FocusHandler focusHandler);

    bool IsAdWatching_Deprecated() const override { return isAdWatching_; }
    void IsAdWatching_Deprecated(bool value) { isAdWatching_ = value; }

    // The implementation's event sink; any thread. The event is handled on the main thread in a later
    // frame, never before this returns.
    void _OnAdEvent(const AdsEventData& e);

    platform::Event<const AdsEventData&>& OnAdTimeout() override { return _onAdTimeout; }
    platform::Event<const std::string&>& OnRewardedAdCompleted() override { return _onRewardedAdCompleted; }
    platform::Event<const std::string&>& OnInterstitialAdCompleted() override {
        return _onInterstitialAdCompleted;
    }
    // What the settings name: "native", "toss", "none", or "unknown" without a settings asset; not
    // necessarily the implementation in use, which the target chooses.
    std::string ImplName() override;
    // The unit id of the implementation the settings name; empty without one.
    std::string CurrentRewardedAdUnitId() override;
    std::string CurrentInterstitialAdUnitId() override;

    // False without an implementation; otherwise its answer, and its failure reaches the caller.
    platform::Task<bool> LoadInterstitialAsync() override;
    platform::Task<bool> LoadRewardedAsync() override;
    // False at once without an implementation. Otherwise the loading overlay covers the show and is
    // closed however it ends, before a failure passes on.
    platform::Task<bool> ShowInterstitialAsync(std::string placement) override;
    platform::Task<bool> ShowRewardedAsync(std::string placement) override;

private:
    using ShowOperation = platform::Task<bool> (IAdsImpl::*)(std::string);

    // The sink handed to the implementation: it holds no reference to the manager itself, so a late
    // report of the SDK after the manager is gone is dropped.
    AdsEventSink EventSink() const;
    static void PostAdEvent(const std::shared_ptr<platform::MainThreadQueue>& queue,
                            const platform::Ref<AdsManager>& manager, const AdsEventData& e);
    void HandleAdEvent(const AdsEventData& e);
    // The advert is off the screen: the flag drops, focus comes back and the overlay closes.
    void EndAdWatching();
    platform::Task<bool> ShowCoveredAsync(ShowOperation show, std::string placement);
    // The kept settings, read on first use; null while the asset is missing.
    const OrvaneLibSettings* Settings();

    bool isAdWatching_ = false;
    // The kinds of advert on screen: from their Show until their Dismissed, FailedToShow or Timeout.
    std::set<std::string> kindsOnScreen_;
    platform::Event<const AdsEventData&> _onAdTimeout;
    platform::Event<const std::string&> _onRewardedAdCompleted;
    platform::Event<const std::string&> _onInterstitialAdCompleted;
    ManagerRef<IAdsImpl> _impl;
    FocusHandler _focusHandler;
    std::shared_ptr<const OrvaneLibSettings> _settings;
    // Fixed at construction, so the sink may read them from any thread.
    const std::shared_ptr<platform::MainThreadQueue> mainQueue_;
    const platform::Ref<AdsManager> self_;
};

}  // namespace OrvaneLib
