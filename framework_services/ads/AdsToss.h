#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework_services/ads/IAdsImpl.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/sdk/TossHostBridge.h"
#include "platform/tasks/Completion.h"
#include "platform/text/Json.h"

namespace OrvaneLib {

// Adverts of the build that runs inside the Toss host app: the host loads and shows them. Each load or
// show goes to the host through its bridge and waits, keyed by kind, phase and unit id, for the host's
// events to _OnAdEvent; every event is forwarded to the sink, whether or not a request waits for it. The
// unit ids are the host app's ones of the settings.
//
// The events carry no request id: a new request under a waiting key answers the older one false, and an
// event that comes after its request ended is only forwarded. A load that hears nothing within 30 s of
// real time answers false; a show, after its fail-safe of 180 s of real time, answers false and forwards
// a Timeout. Both count real time because the app's focus handling holds game time still while an
// advert covers the app.
class AdsToss final : public platform::Behaviour, public IAdsImpl {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.AdsToss";
    static constexpr const char* kOnAdEvent = "_OnAdEvent";
    static constexpr std::int64_t EnsureShowFailSafeTimeoutMs = 180'000;
    static constexpr std::int64_t kLoadTimeoutMs = 30'000;
    static constexpr const char* kFailSafeText = "Ad session fail-safe timeout";
    // The pause in game time between the end of a rewarded show and the load of the next advert.
    static constexpr std::int32_t kPreloadDelayMs = 250;

    // One event of the host.
    struct JSEvent {
        std::string kind;
        std::string phase;
        std::string eventType;
        std::string error;
        std::string adUnitId;
        // The host's own record of the event, of whatever shape: not read.
        std::string rawEvent;
    };

    // Keeps the sink and the settings; ready at once.
    platform::Task<bool> InitAsync(AdsEventSink onEvent,
                                   std::shared_ptr<const OrvaneLibSettings> settings) override;
    bool IsSupport() const override { return true; }
    platform::Task<bool> LoadInterstitialAsync() override;
    platform::Task<bool> LoadRewardedAsync() override;
    // `placement` is not used.
    platform::Task<bool> EnsureAndShowInterstitialAsync(std::string placement) override;
    // True when the host reported the reward before the advert went away.
    platform::Task<bool> EnsureAndShowRewardedAsync(std::string placement) override;

    // The host's events, one JSON event a call.
    void _OnAdEvent(const std::string& json);

    // "kind|phase|adUnitId".
    static std::string _CreateKey(std::string_view kind, std::string_view phase, std::string_view adUnitId);
    // Any error makes Error; otherwise the name, compared exactly, and Error for a name it does not know.
    static AdsEventType _ConvertToEventType(const std::string& eventType, const std::string& error);

    // Whether a request waits under the key.
    bool IsPending(const std::string& key) const { return _pending.contains(key); }

protected:
    // Registers the receiver with the bridge.
    void Awake() override;

private:
    using BridgeCall = void (platform::TossHostBridge::*)(std::string goName, std::string method,
                                                          std::string adUnitId);

    // Sends one request and waits for its answer, the fail-safe of a show or the limit of a load. A
    // bridge call that fails fails the task and leaves nothing waiting.
    static platform::Task<bool> InvokeAndWait(platform::Ref<AdsToss> self, std::string kind,
                                              std::string phase, std::string adsId, BridgeCall invoke);
    // The request's time is up: it is let go, and a show's Timeout forwarded.
    void OnRequestTimedOut(const std::string& key, const platform::Completion<bool>& request, bool show);
    // Takes the request waiting under the key out of the waiting ones; with `only`, only when it is that.
    std::optional<platform::Completion<bool>> TakePending(
        const std::string& key, const std::optional<platform::Completion<bool>>& only = std::nullopt);
    void Forward(const AdsEventData& e) const;
    // The next advert of the kind after `delayMs` of game time.
    static platform::Task<void> _PreloadAsync(platform::Ref<AdsToss> self, std::string kind,
                                              std::string adUnitId, std::int32_t delayMs);
    // The next advert of the kind, loaded a frame from now with the unit id of the settings; nothing
    // without a kind or a unit id. Its failures are dropped.
    void _Preload(const std::string& kind, const std::string& adUnitId);
    static platform::Task<void> LoadNextFrame(platform::Ref<AdsToss> self, bool rewarded);
    std::string UnitIdOf(bool rewarded) const;

    AdsEventSink _forwardEvent;
    std::shared_ptr<const OrvaneLibSettings> _settings;
    std::map<std::string, platform::Completion<bool>> _pending;
    // One flag for every rewarded show: cleared at each one's start and end.
    bool _userEarnedReward = false;
};

// rawEvent is left out of the reading, so an event whose raw record is not a text still counts.
CAMPZ_JSON_RECORD(AdsToss::JSEvent, kind, phase, eventType, error, adUnitId)

}  // namespace OrvaneLib
