#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework_services/ads/IAdsImpl.h"
#include "platform/scene/Behaviour.h"
#include "platform/sdk/AdvertSdk.h"

namespace OrvaneLib {

// Interstitial and rewarded adverts through the device's mobile advertising SDK, with the unit ids of
// the settings.
class AdsNative final : public platform::Behaviour, public IAdsImpl {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.AdsNative";
    // The time limit of one show, in milliseconds of game time.
    static constexpr std::int32_t SHOW_TIMEOUT_MS = 30000;

    AdsNative();

    // Answers true once the SDK reports that it is ready, whatever status it reports.
    platform::Task<bool> InitAsync(AdsEventSink onEvent,
                                   std::shared_ptr<const OrvaneLibSettings> settings) override;
    // The SDK's own answer: a device without an advertising service has none to offer.
    bool IsSupport() const override { return sdk_.IsSupported(); }

    // The SDK has no advert inventory to load from yet: nothing loads and nothing is shown.
    platform::Task<bool> LoadInterstitialAsync() override { return platform::Task<bool>::FromResult(false); }
    platform::Task<bool> LoadRewardedAsync() override { return platform::Task<bool>::FromResult(false); }
    platform::Task<bool> EnsureAndShowInterstitialAsync(std::string /*placement*/) override {
        return platform::Task<bool>::FromResult(false);
    }
    platform::Task<bool> EnsureAndShowRewardedAsync(std::string /*placement*/) override {
        return platform::Task<bool>::FromResult(false);
    }

private:
    // An engine system: it outlives every scene object.
    platform::AdvertSdk& sdk_;
    AdsEventSink _forwardEvent;
    std::shared_ptr<const OrvaneLibSettings> _settings;
};

}  // namespace OrvaneLib
