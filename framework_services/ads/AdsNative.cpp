/*
 * Loads, keeps and shows one advert per kind through the SDK. A load stores its result in the
 * kind's slot; a show takes the advert from there, loading first if needed, and its end schedules
 * the next load. SDK callbacks run on the SDK's thread, where they only forward events and answer
 * completions; slots, use counts and cancellations belong to the main thread. The coroutines that
 * outlive a wait carry a Ref to the component and check it afterwards. An advert replaced while a
 * show uses it is destroyed only when that show ends or the component goes.
 */
#include "framework_services/ads/AdsNative.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/Engine.h"
#include "platform/tasks/Wait.h"

namespace OrvaneLib {

namespace {

// The phase tells AdsManager whether an Error belongs to a load, which it ignores while an advert
// is on screen.
constexpr const char* kLoadPhase = "load";
constexpr const char* kShowPhase = "ensure_show";

std::string KindOf(platform::AdvertFormat format) {
    return format == platform::AdvertFormat::Rewarded ? "rewarded" : "interstitial";
}

void Forward(const AdsEventSink& sink, const AdsEventData& e) {
    ForwardAdsEvent(sink, e, "[AdsNative]");
}

bool AppHasFocus() {
    return platform::Engine::Current().application().hasFocus();
}

}  // namespace

// One advert the SDK handed out, with the forwarders of its events. Main thread only, but for the
// forwarders, which are made on the SDK's thread before the advert is handed over.
struct AdsNative::LoadedAd {
    explicit LoadedAd(std::shared_ptr<platform::Advert> loaded) : advert(std::move(loaded)) {}

    // Can be reached twice for one advert, as when OnDestroy runs during a show and EndUse
    // follows; the flag lets the second call pass. The forwarders go first, so nothing the
    // destruction raises is sent on.
    void Destroy() {
        if (destroyed) {
            return;
        }
        destroyed = true;
        forwarders.clear();
        advert->Destroy();
    }

    std::shared_ptr<platform::Advert> advert;
    std::vector<platform::Subscription> forwarders;
    // Retire and EndUse read this to decide whether the advert can be destroyed now or must wait
    // for a show to end.
    int shows = 0;          // shows that took it and have not ended
    bool replaced = false;  // a later load took its place
    bool destroyed = false;
};

// What one show keeps for its own duration. The answer and the handlers' links are touched on the
// SDK's thread; the cancellation on the main thread only.
struct AdsNative::ShowState {
    // Takes the lock that SubscribeShowHandlers holds while it links the handlers, so an early
    // close cannot clear the links halfway through.
    void Unsubscribe() {
        const std::lock_guard lock(mutex);
        onClosed.Reset();
        onFailed.Reset();
    }

    platform::Completion<bool> result;
    platform::CancellationSource cancellation;
    // Written by the reward callback and read when the advert closes.
    std::atomic<bool> userEarnedReward{false};
    std::mutex mutex;
    platform::Subscription onClosed;
    platform::Subscription onFailed;
};

AdsNative::AdsNative()
    : sdk_(platform::Engine::Current().System<platform::AdvertSdk>()),
      mainQueue_(platform::Engine::Current().sharedMainQueue()) {}

platform::Task<bool> AdsNative::InitAsync(AdsEventSink onEvent,
                                          std::shared_ptr<const OrvaneLibSettings> settings) {
    _forwardEvent = std::move(onEvent);
    _settings = std::move(settings);
    // The SDK answers on its own thread; the completion brings the answer back to the main thread.
    platform::Completion<bool> ready;
    // The callback counts as the answer whatever status it brings. The completion takes the first
    // result only, so an answer after the limit changes nothing.
    sdk_.Initialize([ready](platform::AdvertSdkStatus /*status*/) mutable { ready.TrySetResult(true); });
    // The start-up must not wait for good on an SDK that never answers.
    platform::CancellationSource limit;
    limit.CancelAfter(kStartLimitMs, platform::ClockKind::Realtime);
    // Kept in a local so that the registration lasts through the wait below.
    const platform::Subscription giveUp =
        limit.Token().Register([ready]() mutable { ready.TrySetResult(false); });
    // False means just one thing here: the limit ran out before the SDK called back.
    const bool answered = co_await ready;
    co_return answered;
}

platform::Task<bool> AdsNative::LoadInterstitialAsync() {
    return LoadAsync(Format::Interstitial);
}

platform::Task<bool> AdsNative::LoadRewardedAsync() {
    return LoadAsync(Format::Rewarded);
}

platform::Task<bool> AdsNative::EnsureAndShowInterstitialAsync(std::string /*placement*/) {
    return RunShowAsync(platform::Ref<AdsNative>(this), Format::Interstitial);
}

platform::Task<bool> AdsNative::EnsureAndShowRewardedAsync(std::string /*placement*/) {
    return RunShowAsync(platform::Ref<AdsNative>(this), Format::Rewarded);
}

void AdsNative::OnDestroy() {
    // The list holds copies of the two pointers, so the slots themselves are still reset below.
    for (const std::shared_ptr<LoadedAd>& ad : {_interstitialAd, _rewardedAd}) {
        if (ad) {
            ad->Destroy();
        }
    }
    // These are adverts that a show was still using. When that show ends, EndUse finds them
    // destroyed already.
    for (const std::shared_ptr<LoadedAd>& ad : replaced_) {
        ad->Destroy();
    }
    _interstitialAd.reset();
    _rewardedAd.reset();
    replaced_.clear();
}

// ---- loads ---------------------------------------------------------------------------------------------

platform::Task<bool> AdsNative::LoadAsync(Format format) {
    // One load per kind at a time: a show that needs an advert while a preload is running gets the
    // same task and no second request goes out.
    platform::Task<bool>& running = Loading(format);
    if (!running.IsCompleted()) {
        return running;
    }
    running = RunLoadAsync(platform::Ref<AdsNative>(this), format);
    return running;
}

platform::Task<bool> AdsNative::RunLoadAsync(platform::Ref<AdsNative> self, Format format) {
    // Valid up to the first wait only; after it the component is looked up again through self.
    AdsNative& ads = *self;
    const std::string kind = KindOf(format);
    const std::string unitId = ads.UnitIdOf(format);
    // The old advert leaves its slot before the request, so a failed load leaves the slot empty
    // and not filled with an outdated advert.
    ads.Retire(ads.Held(format));
    // Copied, because the SDK's callback may come after the component is gone.
    const AdsEventSink sink = ads._forwardEvent;
    Forward(sink, {kind, kLoadPhase, AdsEventType::Requested, {}, unitId});

    platform::Completion<std::shared_ptr<LoadedAd>> answer;
    ads.sdk_.Load(
        format, unitId,
        [answer, sink, format, kind, unitId](std::shared_ptr<platform::Advert> advert,
                                             std::optional<platform::AdvertError> error) mutable {
            // An error wins even if an advert came with it: that advert is destroyed, since nobody
            // else would hold it.
            if (!advert || error) {
                if (advert) {
                    advert->Destroy();
                }
                Forward(sink, {kind, kLoadPhase, AdsEventType::Error, error ? error->message : "", unitId});
                answer.TrySetResult(nullptr);
                return;
            }
            auto loaded = std::make_shared<LoadedAd>(std::move(advert));
            if (format == Format::Rewarded) {
                _RegisterRewardedEvents(*loaded, unitId, sink);
            } else {
                _RegisterInterstitialEvents(*loaded, unitId, sink);
            }
            // Reported before the answer is given, so Loaded goes to the sink ahead of the Show
            // that this load makes possible.
            Forward(sink, {kind, kLoadPhase, AdsEventType::Loaded, {}, unitId});
            answer.TrySetResult(std::move(loaded));
        });
    std::shared_ptr<LoadedAd> loaded = co_await answer;
    if (!loaded) {
        co_return false;
    }
    AdsNative* live = self.get();
    if (live == nullptr) {
        // The component went while the SDK was loading: nobody will show this one.
        loaded->Destroy();
        co_return false;
    }
    std::shared_ptr<LoadedAd>& held = live->Held(format);
    // The slot was emptied before the request and one load runs per kind, so there is usually
    // nothing to retire here.
    live->Retire(held);
    held = std::move(loaded);
    co_return true;
}

void AdsNative::_RegisterInterstitialEvents(LoadedAd& ad, const std::string& adUnitId,
                                            const AdsEventSink& sink) {
    RegisterForwarders(ad, KindOf(Format::Interstitial), adUnitId, sink);
}

void AdsNative::_RegisterRewardedEvents(LoadedAd& ad, const std::string& adUnitId, const AdsEventSink& sink) {
    RegisterForwarders(ad, KindOf(Format::Rewarded), adUnitId, sink);
}

void AdsNative::RegisterForwarders(LoadedAd& ad, std::string_view kind, const std::string& adUnitId,
                                   const AdsEventSink& sink) {
    // The paid and opened events are not forwarded.
    auto forward = [sink, kind = std::string(kind), adUnitId](AdsEventType type, std::string error) {
        // Events of the advert itself carry the show phase, so a failure to show is not taken for
        // a load's error.
        Forward(sink, {kind, kShowPhase, type, std::move(error), adUnitId});
    };
    platform::Advert& advert = *ad.advert;
    // The handlers capture copies of the sink and the strings and not the LoadedAd, so the advert
    // does not keep its own holder alive.
    ad.forwarders.push_back(
        advert.impressionRecorded.Subscribe([forward] { forward(AdsEventType::Impression, {}); }));
    ad.forwarders.push_back(advert.clicked.Subscribe([forward] { forward(AdsEventType::Clicked, {}); }));
    ad.forwarders.push_back(
        advert.fullScreenClosed.Subscribe([forward] { forward(AdsEventType::Dismissed, {}); }));
    ad.forwarders.push_back(advert.fullScreenFailed.Subscribe([forward](const platform::AdvertError& error) {
        forward(AdsEventType::FailedToShow, error.message);
    }));
}

void AdsNative::Retire(std::shared_ptr<LoadedAd>& held) {
    if (!held) {
        return;
    }
    // With one show still running, shows is 1: the advert is marked and parked in replaced_, and
    // EndUse destroys it later. With 0 it is destroyed on the spot. The slot ends up empty either
    // way.
    if (held->shows > 0) {
        held->replaced = true;
        replaced_.push_back(held);
    } else {
        held->Destroy();
    }
    held.reset();
}

// Takes a Ref because the component may have gone during the show. For a replaced advert used by
// two shows, the first end takes shows from 2 to 1 and returns; the second reaches 0, destroys it
// and removes it from replaced_. An advert that was not replaced stays in its slot, and the next
// show asks CanShow about it.
void AdsNative::EndUse(const platform::Ref<AdsNative>& self, const std::shared_ptr<LoadedAd>& ad) {
    --ad->shows;
    if (ad->shows > 0 || !ad->replaced) {
        return;
    }
    ad->Destroy();
    if (AdsNative* live = self.get()) {
        std::erase(live->replaced_, ad);
    }
}

platform::Task<void> AdsNative::_PreloadAsync(Format format, std::int32_t delayMs) {
    try {
        // The token ends this pause when the component is destroyed. The exception then skips the
        // load, so the members are not touched afterwards.
        platform::WaitAwaiter pause =
            platform::Delay(delayMs, platform::ClockKind::Scaled, destroyCancellationToken());
        co_await pause;
        platform::Task<bool> load = LoadAsync(format);
        co_await load;
    } catch (...) {
        // The next show loads again if this one failed.
    }
}

// ---- shows ---------------------------------------------------------------------------------------------

platform::Task<bool> AdsNative::RunShowAsync(platform::Ref<AdsNative> self, Format format) {
    const std::string unitId = self->UnitIdOf(format);
    std::shared_ptr<LoadedAd> ad = self->Held(format);
    // An advert still held may no longer be showable, so it is checked before use and replaced by
    // a new load if needed.
    if (!ad || !ad->advert->CanShow()) {
        platform::Task<bool> load = self->LoadAsync(format);
        const bool loaded = co_await load;
        if (!loaded || !self.alive()) {
            co_return false;
        }
        // Read from the slot again, as the load has retired the previous advert and stored a new
        // one.
        ad = self->Held(format);
        if (!ad) {
            co_return false;
        }
    }
    // Counted before the show starts and released by EndUse, so a load finishing in between parks
    // this advert and does not destroy it under the show.
    ++ad->shows;
    // A failure is held back until EndUse has run; otherwise the count would stay raised and a
    // replaced advert would never be let go by its show.
    std::exception_ptr fault;
    bool shown = false;
    try {
        platform::Task<bool> presenting = PresentAsync(self, format, ad, unitId);
        shown = co_await presenting;
    } catch (...) {
        fault = std::current_exception();
    }
    EndUse(self, ad);
    if (fault) {
        std::rethrow_exception(fault);
    }
    co_return shown;
}

platform::Task<bool> AdsNative::PresentAsync(platform::Ref<AdsNative> self, Format format,
                                             std::shared_ptr<LoadedAd> ad, std::string adUnitId) {
    const std::string kind = KindOf(format);
    const AdsEventSink sink = self->_forwardEvent;
    auto show = std::make_shared<ShowState>();
    // The time limit starts before the wait for focus, so that wait counts towards it.
    _StartShowTimeout(kind, adUnitId, show->result, show->cancellation.Token(), sink).Forget();
    // Linked before the SDK is asked to show, so that an immediate close or failure is not missed.
    self->SubscribeShowHandlers(show, *ad, format);

    if (!AppHasFocus()) {
        // This wait ends when focus returns, after kFocusWaitMs, or when the show's own
        // cancellation fires.
        platform::CancellationSource focusWait =
            platform::CancellationSource::CreateLinked({show->cancellation.Token()});
        focusWait.CancelAfter(kFocusWaitMs, platform::ClockKind::Realtime);
        bool focused = true;
        try {
            platform::WaitAwaiter regained = platform::WaitUntil(AppHasFocus, focusWait.Token());
            co_await regained;
        } catch (const platform::OperationCanceledException&) {
            focused = false;
        }
        if (!focused) {
            // Giving up comes before any Show event, so AdsManager has no watching to end. The
            // links are dropped, and the cancellation stops the time limit from reporting a
            // Timeout for an advert that never appeared.
            show->Unsubscribe();
            show->cancellation.Cancel();
            show->result.TrySetResult(false);
            co_return false;
        }
    }

    // Show goes out before the SDK is asked: the SDK may report the show's end on its thread before the
    // call returns, and an end handled before its Show would leave the app covered for good.
    Forward(sink, {kind, kShowPhase, AdsEventType::Show, {}, adUnitId});
    if (format == Format::Rewarded) {
        ad->advert->Show([show, sink, kind, adUnitId](const platform::AdvertReward& /*reward*/) {
            // Set before the event goes out; the close handler reads it to decide the show's
            // answer.
            show->userEarnedReward = true;
            Forward(sink, {kind, kShowPhase, AdsEventType::UserEarnedReward, {}, adUnitId});
        });
    } else {
        ad->advert->Show();
    }
    // Whichever comes first decides: the close, a failure to show, or the time limit, which
    // answers false.
    const bool result = co_await show->result;
    // The show is over, whichever way: its time limit has nothing left to watch.
    show->cancellation.Cancel();
    co_return result;
}

void AdsNative::SubscribeShowHandlers(const std::shared_ptr<ShowState>& show, LoadedAd& ad, Format format) {
    // Both run on the SDK's thread: they answer the show there and leave the rest to the main thread.
    // The advert keeps them, and with them the show's state, until they unsubscribe or it is destroyed;
    // so after a time-out a late close still runs them.
    auto finish = [show, self = platform::Ref<AdsNative>(this), queue = mainQueue_, format](bool answer) {
        // The show holds the links and the handlers hold the show, so dropping the links here also
        // breaks that circle.
        show->Unsubscribe();
        // After a time-out the result is already false, and a late close cannot turn it into true.
        show->result.TrySetResult(answer);
        // Posted because cancellation and loading belong to the main thread. The preload follows a
        // failed show as well as a closed one.
        queue->Post([show, self, format] {
            show->cancellation.Cancel();
            if (AdsNative* live = self.get()) {
                live->_PreloadAsync(format, kPreloadDelayMs).Forget();
            }
        });
    };
    const bool rewarded = format == Format::Rewarded;
    // Held until both links are stored: a handler that fires meanwhile on the SDK's thread waits
    // in Unsubscribe and then clears both.
    const std::lock_guard lock(show->mutex);
    // Closing an interstitial answers true. Closing a rewarded advert answers true only if the
    // reward came before the close.
    show->onClosed = ad.advert->fullScreenClosed.Subscribe(
        [finish, rewarded, show] { finish(!rewarded || show->userEarnedReward.load()); });
    show->onFailed = ad.advert->fullScreenFailed.Subscribe(
        [finish](const platform::AdvertError& /*error*/) { finish(false); });
}

platform::Task<void> AdsNative::_StartShowTimeout(std::string kind, std::string adUnitId,
                                                  platform::Completion<bool> tcs,
                                                  platform::CancellationToken ct, AdsEventSink sink) {
    try {
        // The clock is real time, so the limit does not hang on the game's own time scale.
        platform::WaitAwaiter limit = platform::Delay(SHOW_TIMEOUT_MS, platform::ClockKind::Realtime, ct);
        co_await limit;
    } catch (const platform::OperationCanceledException&) {
        co_return;
    }
    // The delay may run out just as the show ends; this second look keeps a finished show from
    // being reported as timed out.
    if (ct.IsCancellationRequested()) {
        co_return;
    }
    // The event goes out before the answer, so the sink has the Timeout before the waiting show
    // resumes. The advert itself is left alone, and its close may still arrive later.
    Forward(sink, {kind, kShowPhase, AdsEventType::Timeout, kShowTimeoutText, adUnitId});
    tcs.TrySetResult(false);
}

// ---- per kind ------------------------------------------------------------------------------------------

std::shared_ptr<AdsNative::LoadedAd>& AdsNative::Held(Format format) {
    // Returns the slot itself and not a copy, because Retire and the end of a load write through
    // it.
    return format == Format::Rewarded ? _rewardedAd : _interstitialAd;
}

platform::Task<bool>& AdsNative::Loading(Format format) {
    return format == Format::Rewarded ? rewardedLoad_ : interstitialLoad_;
}

std::string AdsNative::UnitIdOf(Format format) const {
    // Without settings the id is empty, and the load is still requested with it.
    if (!_settings) {
        return {};
    }
    return format == Format::Rewarded ? _GetRewardedAdUnitId(_settings->androidRewardedId)
                                      : _GetInterstitialAdUnitId(_settings->androidInterstitialId);
}

}  // namespace OrvaneLib
