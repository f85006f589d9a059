/*
 * Turns the host's event stream into awaitable answers. The four public load and show calls funnel
 * into InvokeAndWait, which files a completion in _pending under a text key and then calls the
 * bridge. _OnAdEvent rebuilds the same key from the event's fields, takes the completion out and
 * settles it. Whoever takes the entry out of the map settles it, so an answer, a replacement and a
 * timeout do not compete for one request. The end of a show starts the next load, which runs
 * through the same path under the load key. Awake has to register the receiver before events can
 * arrive, and InitAsync supplies the sink and unit ids.
 */
#include "framework_services/ads/AdsToss.h"

#include <array>
#include <utility>
#include <vector>

#include "framework_services/host_app/HostAppRequest.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Wait.h"

namespace OrvaneLib {

namespace {

constexpr std::string_view kInterstitial = "interstitial";
constexpr std::string_view kRewarded = "rewarded";
// The phase is half of the match between request and event: the host's events must carry these
// exact texts, or the rebuilt key finds nothing waiting.
constexpr std::string_view kLoadPhase = "load";
constexpr std::string_view kShowPhase = "ensure_show";
constexpr char kKeySeparator = '|';

platform::TossHostBridge& Bridge() {
    return platform::Engine::Current().System<platform::TossHostBridge>();
}

// The name "error" has no entry, so it reaches the Error fallback of _ConvertToEventType like an
// unknown name.
constexpr std::array<std::pair<std::string_view, AdsEventType>, 9> kEventNames{{
    {"loaded", AdsEventType::Loaded},
    {"clicked", AdsEventType::Clicked},
    {"dismissed", AdsEventType::Dismissed},
    {"failedToShow", AdsEventType::FailedToShow},
    {"impression", AdsEventType::Impression},
    {"show", AdsEventType::Show},
    {"requested", AdsEventType::Requested},
    {"userEarnedReward", AdsEventType::UserEarnedReward},
    {"timeout", AdsEventType::Timeout},
}};

// The parts between the separators, empty ones included.
std::vector<std::string_view> SplitKey(std::string_view key) {
    // The parts are views into the caller's text, so they must not outlive it. "rewarded|load|"
    // gives "rewarded", "load" and an empty third part.
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t end = key.find(kKeySeparator);
        parts.push_back(key.substr(0, end));
        if (end == std::string_view::npos) {
            return parts;
        }
        key.remove_prefix(end + 1);
    }
}

}  // namespace

void AdsToss::Awake() {
    Bridge().RegisterReceiver(*this, kOnAdEvent, [this](const std::string& json) { _OnAdEvent(json); });
}

platform::Task<bool> AdsToss::InitAsync(AdsEventSink onEvent,
                                        std::shared_ptr<const OrvaneLibSettings> settings) {
    _forwardEvent = std::move(onEvent);
    _settings = std::move(settings);
    return platform::Task<bool>::FromResult(true);
}

platform::Task<bool> AdsToss::LoadInterstitialAsync() {
    return InvokeAndWait(platform::Ref<AdsToss>(this), std::string(kInterstitial), std::string(kLoadPhase),
                         UnitIdOf(false), &platform::TossHostBridge::AIT_LoadInterstitial);
}

platform::Task<bool> AdsToss::LoadRewardedAsync() {
    return InvokeAndWait(platform::Ref<AdsToss>(this), std::string(kRewarded), std::string(kLoadPhase),
                         UnitIdOf(true), &platform::TossHostBridge::AIT_LoadRewarded);
}

platform::Task<bool> AdsToss::EnsureAndShowInterstitialAsync(std::string /*placement*/) {
    return InvokeAndWait(platform::Ref<AdsToss>(this), std::string(kInterstitial), std::string(kShowPhase),
                         UnitIdOf(false), &platform::TossHostBridge::AIT_EnsureAndShowInterstitial);
}

platform::Task<bool> AdsToss::EnsureAndShowRewardedAsync(std::string /*placement*/) {
    // Cleared before the request goes out, so a reward reported during an earlier show cannot
    // count for this one.
    _userEarnedReward = false;
    return InvokeAndWait(platform::Ref<AdsToss>(this), std::string(kRewarded), std::string(kShowPhase),
                         UnitIdOf(true), &platform::TossHostBridge::AIT_EnsureAndShowRewarded);
}

std::string AdsToss::_CreateKey(std::string_view kind, std::string_view phase, std::string_view adUnitId) {
    std::string key;
    // The 2 is for the two separators.
    key.reserve(kind.size() + phase.size() + adUnitId.size() + 2);
    key.append(kind).append(1, kKeySeparator).append(phase).append(1, kKeySeparator).append(adUnitId);
    return key;
}

AdsEventType AdsToss::_ConvertToEventType(const std::string& eventType, const std::string& error) {
    if (!error.empty()) {
        return AdsEventType::Error;
    }
    for (const auto& [name, type] : kEventNames) {
        if (eventType == name) {
            return type;
        }
    }
    return AdsEventType::Error;
}

// A static coroutine that takes its arguments by value: they live in its frame across the wait,
// and the component is reached through the Ref rather than a bare `this`.
platform::Task<bool> AdsToss::InvokeAndWait(platform::Ref<AdsToss> self, std::string kind, std::string phase,
                                            std::string adsId, BridgeCall invoke) {
    const std::string key = _CreateKey(kind, phase, adsId);
    const platform::Completion<bool> request;
    {
        AdsToss& toss = *self;
        // The older request leaves the map first, because emplace would keep an existing entry and
        // the new request would then not be registered.
        if (std::optional<platform::Completion<bool>> older = toss.TakePending(key)) {
            older->TrySetResult(false);
        }
        // Filed before the bridge is called, so that an event arriving during the call already
        // finds its request.
        toss._pending.emplace(key, request);
        try {
            (Bridge().*invoke)(toss.gameObject().name(), kOnAdEvent, adsId);
        } catch (...) {
            // Passing the request removes the entry only if it is still this one; a newer request
            // under the same key stays.
            toss.TakePending(key, request);
            throw;
        }
    }
    const bool show = phase != kLoadPhase;
    platform::Task<bool> answered = WaitForHostResultAsync<bool>(
        self, request, false,
        [self, key, request, show] {
            if (AdsToss* live = self.get()) {
                live->OnRequestTimedOut(key, request, show);
            }
        },
        kOnAdEvent, show ? EnsureShowFailSafeTimeoutMs : kLoadTimeoutMs);
    const bool answer = co_await answered;
    co_return answer;
}

void AdsToss::OnRequestTimedOut(const std::string& key, const platform::Completion<bool>& request,
                                bool show) {
    // The order of the two tests matters: TakePending runs for loads too, so a timed-out load
    // leaves the map before the return. If the entry is gone or belongs to a newer request, no
    // Timeout is forwarded.
    if (!TakePending(key, request) || !show) {
        return;
    }
    // From the key, as the request made it: a unit id that holds the separator is cut at it.
    const std::vector<std::string_view> parts = SplitKey(key);
    if (parts.size() >= 3) {
        Forward({std::string(parts[0]), std::string(parts[1]), AdsEventType::Timeout, kFailSafeText,
                 std::string(parts[2])});
    }
}

void AdsToss::_OnAdEvent(const std::string& json) {
    // Text that does not decode is dropped before the sink hears of it, and a waiting request goes
    // on waiting.
    const std::optional<JSEvent> event = platform::JsonDecodeText<JSEvent>(json);
    if (!event) {
        return;
    }
    // The sink hears the event before the request is settled, and also when nothing waits under
    // the key.
    Forward({event->kind, event->phase, _ConvertToEventType(event->eventType, event->error), event->error,
             event->adUnitId});
    const std::string key = _CreateKey(event->kind, event->phase, event->adUnitId);
    if (!IsPending(key)) {
        return;
    }
    const std::string& name = event->eventType;
    // Either sign is enough: an error text under any name, or the name "error" with an empty text.
    // This path starts no preload.
    if (!event->error.empty() || name == "error") {
        TakePending(key)->TrySetResult(false);
        return;
    }
    if (event->phase == kLoadPhase && name == "loaded") {
        TakePending(key)->TrySetResult(true);
        return;
    }
    // What is left of the load phase ends here, so a load that reports "clicked" keeps waiting.
    // "show" only marks the start of the advert; the request waits for its end.
    if (event->phase != kShowPhase || name == "show") {
        return;
    }
    const bool ended = name == "dismissed" || name == "failedToShow";
    if (event->kind == kRewarded) {
        if (name == "userEarnedReward") {
            _userEarnedReward = true;
        } else if (ended) {
            // Reads and clears the flag in one step. "userEarnedReward" then "dismissed" answers
            // true, "dismissed" alone answers false. A reward counts only while the show is still
            // waiting, since the pending check above returns first otherwise.
            const bool earned = std::exchange(_userEarnedReward, false);
            TakePending(key)->TrySetResult(earned);
            _PreloadAsync(platform::Ref<AdsToss>(this), event->kind, event->adUnitId, kPreloadDelayMs)
                .Forget();
        }
    } else if (event->kind == kInterstitial && ended) {
        // Without a reward to track, closing the advert is success and "failedToShow" is false.
        // Both load the next advert, here without the rewarded kind's delay.
        TakePending(key)->TrySetResult(name == "dismissed");
        _Preload(event->kind, event->adUnitId);
    }
}

std::optional<platform::Completion<bool>> AdsToss::TakePending(
    const std::string& key, const std::optional<platform::Completion<bool>>& only) {
    const auto found = _pending.find(key);
    if (found == _pending.end() || (only && found->second != *only)) {
        return std::nullopt;
    }
    // Moved out before the erase, which destroys the map's element.
    platform::Completion<bool> taken = std::move(found->second);
    _pending.erase(found);
    return taken;
}

void AdsToss::Forward(const AdsEventData& e) const {
    ForwardAdsEvent(_forwardEvent, e, "[AdsToss]");
}

platform::Task<void> AdsToss::_PreloadAsync(platform::Ref<AdsToss> self, std::string kind,
                                            std::string adUnitId, std::int32_t delayMs) {
    try {
        // Bound to the component's destruction: a cancelled delay ends the coroutine quietly and
        // no load follows.
        platform::WaitAwaiter delay =
            platform::Delay(delayMs, platform::ClockKind::Scaled, self->destroyCancellationToken());
        co_await delay;
    } catch (const platform::OperationCanceledException&) {
        co_return;
    }
    // Looked up again because the component may have gone during the delay.
    if (AdsToss* live = self.get()) {
        live->_Preload(kind, adUnitId);
    }
}

void AdsToss::_Preload(const std::string& kind, const std::string& adUnitId) {
    if (kind.empty() || adUnitId.empty()) {
        return;
    }
    // The unit id passed in only decides whether to load at all; the load reads its own id through
    // UnitIdOf.
    LoadNextFrame(platform::Ref<AdsToss>(this), kind == kRewarded).Forget();
}

platform::Task<void> AdsToss::LoadNextFrame(platform::Ref<AdsToss> self, bool rewarded) {
    try {
        platform::WaitAwaiter frame = platform::NextFrame(self->destroyCancellationToken());
        co_await frame;
        AdsToss* live = self.get();
        if (live == nullptr) {
            co_return;
        }
        // Awaited here so that a failure of the load, such as a throwing bridge call, lands in the
        // catch below.
        platform::Task<bool> load = rewarded ? live->LoadRewardedAsync() : live->LoadInterstitialAsync();
        co_await load;
    } catch (...) {
        // A background load that fails costs only that load.
    }
}

std::string AdsToss::UnitIdOf(bool rewarded) const {
    // Before InitAsync has stored settings the id is empty, and a request made then goes out with
    // that empty id.
    if (!_settings) {
        return {};
    }
    return rewarded ? _settings->tossRewardedId : _settings->tossInterstitialId;
}

}  // namespace OrvaneLib
