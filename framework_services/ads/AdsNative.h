#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework_services/ads/IAdsImpl.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/sdk/AdvertSdk.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Completion.h"
#include "platform/tasks/MainThreadQueue.h"

namespace OrvaneLib {

// Interstitial and rewarded adverts through the device's mobile advertising SDK, with the unit ids of
// the settings. It holds at most one loaded advert of each kind and loads one when a show finds none
// it can show; after each show the next advert of the kind is loaded in the background.
//
// The SDK reports on its own threads. Events go to the sink from there; the answers of loads and shows
// come back on the main thread. One load of a kind runs at a time: a load asked for meanwhile answers
// with it. An advert is destroyed exactly once: when a load replaces it, or when the component goes,
// but never while a show that took it has not ended (it goes when that show ends).
class AdsNative final : public platform::Behaviour, public IAdsImpl {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.AdsNative";
    // The time limit of one show, in milliseconds of real time: while an advert covers the app, the
    // app's focus handling holds game time still, so a limit on game time would never run out.
    static constexpr std::int32_t SHOW_TIMEOUT_MS = 30000;
    static constexpr const char* kShowTimeoutText = "광고 표시 타임아웃 (30초 초과)";
    // How long a show waits for the app to regain focus, in real time.
    static constexpr std::int32_t kFocusWaitMs = 5000;
    // The pause in game time between the end of a show and the load of the next advert.
    static constexpr std::int32_t kPreloadDelayMs = 250;
    // How long the start waits for the SDK, in real time.
    static constexpr std::int32_t kStartLimitMs = 10000;

    AdsNative();

    // Answers true once the SDK reports that it is ready, whatever status it reports; false when it has
    // not answered within kStartLimitMs. A failure of the SDK passes to the caller.
    platform::Task<bool> InitAsync(AdsEventSink onEvent,
                                   std::shared_ptr<const OrvaneLibSettings> settings) override;
    // The SDK's own answer: a device without an advertising service has none to offer.
    bool IsSupport() const override { return sdk_.IsSupported(); }

    platform::Task<bool> LoadInterstitialAsync() override;
    platform::Task<bool> LoadRewardedAsync() override;
    // `placement` is not used.
    platform::Task<bool> EnsureAndShowInterstitialAsync(std::string placement) override;
    platform::Task<bool> EnsureAndShowRewardedAsync(std::string placement) override;

protected:
    void OnDestroy() override;

private:
    using Format = platform::AdvertFormat;
    struct LoadedAd;
    struct ShowState;

    static std::string _GetInterstitialAdUnitId(std::string configuredId) { return configuredId; }
    static std::string _GetRewardedAdUnitId(std::string configuredId) { return configuredId; }
    // Subscribe the forwarders to a freshly loaded advert; on the SDK's thread.
    static void _RegisterInterstitialEvents(LoadedAd& ad, const std::string& adUnitId,
                                            const AdsEventSink& sink);
    static void _RegisterRewardedEvents(LoadedAd& ad, const std::string& adUnitId, const AdsEventSink& sink);
    static void RegisterForwarders(LoadedAd& ad, std::string_view kind, const std::string& adUnitId,
                                   const AdsEventSink& sink);
    // The show's time limit: Timeout and a false answer once it runs out, unless `ct` ends it first.
    static platform::Task<void> _StartShowTimeout(std::string kind, std::string adUnitId,
                                                  platform::Completion<bool> tcs,
                                                  platform::CancellationToken ct, AdsEventSink sink);
    // The background load after a show; its failures are dropped.
    platform::Task<void> _PreloadAsync(Format format, std::int32_t delayMs);

    platform::Task<bool> LoadAsync(Format format);
    static platform::Task<bool> RunLoadAsync(platform::Ref<AdsNative> self, Format format);
    static platform::Task<bool> RunShowAsync(platform::Ref<AdsNative> self, Format format);
    static platform::Task<bool> PresentAsync(platform::Ref<AdsNative> self, Format format,
                                             std::shared_ptr<LoadedAd> ad, std::string adUnitId);
    // The close and failure handlers of one show; they run on the SDK's thread.
    void SubscribeShowHandlers(const std::shared_ptr<ShowState>& show, LoadedAd& ad, Format format);
    // A load takes the held advert's place: it is destroyed now, or when the last show using it ends.
    void Retire(std::shared_ptr<LoadedAd>& held);
    static void EndUse(const platform::Ref<AdsNative>& self, const std::shared_ptr<LoadedAd>& ad);

    std::shared_ptr<LoadedAd>& Held(Format format);
    platform::Task<bool>& Loading(Format format);
    std::string UnitIdOf(Format format) const;

    // An engine system: it outlives every scene object.
    platform::AdvertSdk& sdk_;
    const std::shared_ptr<platform::MainThreadQueue> mainQueue_;
    AdsEventSink _forwardEvent;
    std::shared_ptr<const OrvaneLibSettings> _settings;
    std::shared_ptr<LoadedAd> _interstitialAd;
    std::shared_ptr<LoadedAd> _rewardedAd;
    // The load of each kind under way, or one that has ended.
    platform::Task<bool> interstitialLoad_;
    platform::Task<bool> rewardedLoad_;
    // Adverts a load replaced while a show still used them.
    std::vector<std::shared_ptr<LoadedAd>> replaced_;
};

}  // namespace OrvaneLib
