/*
 * Puts the app's advert calls in front of a platform implementation and turns that
 * implementation's events into app state. Loads go straight through, while shows run under the
 * loading overlay in ShowCoveredAsync. Events take a separate path: the sink may be called on any
 * thread, posts to the main queue, and HandleAdEvent then updates the flag, the focus and the
 * listeners. The show's answer and its events therefore arrive independently, and both paths close
 * the overlay.
 */
#include "framework_services/ads/AdsManager.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "framework/Managers.h"
#include "framework_services/ServiceImpl.h"
#include "framework_services/ads/AdsNative.h"
#include "framework_services/ads/AdsToss.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

namespace OrvaneLib {

namespace {

// These are compared with the Kind and Phase of incoming events, so they have to match the strings
// the implementations put there, such as those in AdsNative.
constexpr std::string_view kInterstitial = "interstitial";
constexpr std::string_view kRewarded = "rewarded";
constexpr std::string_view kLoadPhase = "load";

// The unit id of the implementation the settings name: the host app's or the native one.
std::string UnitIdOf(const OrvaneLibSettings* settings, std::string OrvaneLibSettings::*tossId,
                     std::string OrvaneLibSettings::*nativeId) {
    if (settings == nullptr) {
        return {};
    }
    // The member pointers let one switch serve both kinds of advert: with the type Toss,
    // CurrentRewardedAdUnitId reads tossRewardedId and CurrentInterstitialAdUnitId reads
    // tossInterstitialId.
    switch (settings->adsImplType) {
        case AdsImplType::Toss:
            return settings->*tossId;
        case AdsImplType::Native:
            return settings->*nativeId;
        default:
            return {};
    }
}

// An implementation on the child "Ads", kept in `impl`; gives the child.
template <class Impl>
platform::GameObject& CreateImplInto(AdsManager& manager, ManagerRef<IAdsImpl>& impl) {
    Impl& created = CreateServiceImpl<Impl>(manager, "Ads");
    impl.Set(created);
    return created.gameObject();
}

// The host app's adverts inside the host app, the advertising SDK's everywhere else (iOS and the web
// page included).
platform::GameObject& CreateImplFor(platform::BuildTarget target, AdsManager& manager,
                                    ManagerRef<IAdsImpl>& impl) {
    return target == platform::BuildTarget::HostApp ? CreateImplInto<AdsToss>(manager, impl)
                                                    : CreateImplInto<AdsNative>(manager, impl);
}

void OpenLoadingOverlay() {
    if (IUIManager* ui = Managers::UI()) {
        ui->OpenLoading();
    }
}

void CloseLoadingOverlay() {
    if (IUIManager* ui = Managers::UI()) {
        ui->CloseLoading();
    }
}

}  // namespace

AdsManager::AdsManager() : mainQueue_(platform::Engine::Current().sharedMainQueue()), self_(this) {}

platform::Task<void> AdsManager::InitAsync(FocusHandler focusHandler) {
    // Taken before the early return below, so that a repeated call still replaces the handler.
    _focusHandler = std::move(focusHandler);
    _settings = OrvaneLibSettings::Instance();
    if (_impl.get() != nullptr) {
        co_return;
    }
    // The running target chooses; the settings' implementation type takes no part.
    ManagerRef<IAdsImpl> created;
    // Held in a local first: _impl stays empty until the device is known to support adverts, so no
    // load or show reaches an implementation about to be dropped.
    platform::GameObject& holder =
        CreateImplFor(platform::Engine::Current().application().target(), *this, created);
    IAdsImpl& impl = *created.get();
    if (!impl.IsSupport()) {
        platform::Object::Destroy(holder);
        co_return;
    }
    // Set before the wait, so loads and shows requested while the SDK is still starting already go
    // to the implementation.
    _impl = created;
    // The manager or its child may be destroyed during the wait, so what follows goes through
    // these references and not through this or holder.
    const platform::Ref<AdsManager> self(this);
    const platform::Ref<platform::GameObject> started(holder);
    platform::Task<bool> start = impl.InitAsync(EventSink(), _settings);
    const bool ready = co_await start;
    if (ready) {
        co_return;
    }
    // An SDK that never answers must not hold the start-up: without it there are no adverts.
    platform::Log::Warning(fmt::format(
        "[AdsManager] The advertising SDK did not answer its start within {} ms; adverts stay off",
        AdsNative::kStartLimitMs));
    // The field is emptied before the child is destroyed, so later calls take the path without an
    // implementation.
    if (AdsManager* manager = self.get()) {
        manager->_impl.reset();
    }
    if (platform::GameObject* dropped = started.get()) {
        platform::Object::Destroy(*dropped);
    }
}

AdsEventSink AdsManager::EventSink() const {
    // The sink copies the queue and the reference, which lets the SDK's thread call it without
    // touching the manager.
    return [queue = mainQueue_, manager = self_](const AdsEventData& e) { PostAdEvent(queue, manager, e); };
}

void AdsManager::_OnAdEvent(const AdsEventData& e) {
    PostAdEvent(mainQueue_, self_, e);
}

void AdsManager::PostAdEvent(const std::shared_ptr<platform::MainThreadQueue>& queue,
                             const platform::Ref<AdsManager>& manager, const AdsEventData& e) {
    // The event is copied into the task, because the caller's object may be gone by the time the
    // queue runs. The reference is resolved there too, on the main thread.
    queue->Post([manager, e] {
        if (AdsManager* live = manager.get()) {
            live->HandleAdEvent(e);
        }
    });
}

// A rewarded show runs like this: Show puts "rewarded" in the set, raises the flag and calls the
// handler with false; UserEarnedReward raises the completion event; Dismissed empties the set,
// drops the flag, calls the handler with true and closes the overlay. If an interstitial's load
// fails in between, the set is not empty and the error changes nothing.
void AdsManager::HandleAdEvent(const AdsEventData& e) {
    switch (e.Type) {
        case AdsEventType::Show:
            kindsOnScreen_.insert(e.Kind);
            isAdWatching_ = true;
            if (_focusHandler) {
                _focusHandler(false);
            }
            break;
        case AdsEventType::Dismissed:
            kindsOnScreen_.erase(e.Kind);
            EndAdWatching();
            // An interstitial is complete once it is closed. A rewarded advert completes on its
            // reward instead, so closing one early raises no completion.
            if (e.Kind == kInterstitial) {
                _onInterstitialAdCompleted.Invoke(e.AdUnitId);
            }
            break;
        case AdsEventType::FailedToShow:
            kindsOnScreen_.erase(e.Kind);
            EndAdWatching();
            break;
        case AdsEventType::Error:
            // A load's error belongs to no show. With none on screen it ends the watching all the same;
            // under a running advert it would give the game its time and sound back.
            if (e.Phase == kLoadPhase && !kindsOnScreen_.empty()) {
                break;
            }
            EndAdWatching();
            break;
        // The reward does not end the watching, as the advert may still be on screen; its
        // Dismissed does that.
        case AdsEventType::UserEarnedReward:
            if (e.Kind == kRewarded) {
                _onRewardedAdCompleted.Invoke(e.AdUnitId);
            }
            break;
        case AdsEventType::Timeout:
            kindsOnScreen_.erase(e.Kind);
            // State is put back before the listeners hear of the time-out, so they already see the
            // flag down and the focus returned.
            EndAdWatching();
            _onAdTimeout.Invoke(e);
            break;
        case AdsEventType::Loaded:
        case AdsEventType::Clicked:
        case AdsEventType::Impression:
        case AdsEventType::Requested:
            break;
    }
}

// May run more than once for one show, for instance on a Timeout and then on a late Dismissed. The
// flag and the overlay do not mind, but the focus handler gets true again each time and must
// accept that.
void AdsManager::EndAdWatching() {
    isAdWatching_ = false;
    if (_focusHandler) {
        _focusHandler(true);
    }
    CloseLoadingOverlay();
}

const OrvaneLibSettings* AdsManager::Settings() {
    // A missing asset is not remembered: as long as there is none, the next call asks again.
    if (!_settings) {
        _settings = OrvaneLibSettings::Instance();
    }
    return _settings.get();
}

std::string AdsManager::ImplName() {
    const OrvaneLibSettings* settings = Settings();
    if (settings == nullptr) {
        return "unknown";
    }
    switch (settings->adsImplType) {
        case AdsImplType::Native:
            return "native";
        case AdsImplType::Toss:
            return "toss";
        default:
            return "none";
    }
}

std::string AdsManager::CurrentRewardedAdUnitId() {
    return UnitIdOf(Settings(), &OrvaneLibSettings::tossRewardedId, &OrvaneLibSettings::androidRewardedId);
}

std::string AdsManager::CurrentInterstitialAdUnitId() {
    return UnitIdOf(Settings(), &OrvaneLibSettings::tossInterstitialId,
                    &OrvaneLibSettings::androidInterstitialId);
}

platform::Task<bool> AdsManager::LoadInterstitialAsync() {
    IAdsImpl* impl = _impl.get();
    return impl != nullptr ? impl->LoadInterstitialAsync() : platform::Task<bool>::FromResult(false);
}

platform::Task<bool> AdsManager::LoadRewardedAsync() {
    IAdsImpl* impl = _impl.get();
    return impl != nullptr ? impl->LoadRewardedAsync() : platform::Task<bool>::FromResult(false);
}

platform::Task<bool> AdsManager::ShowInterstitialAsync(std::string placement) {
    return ShowCoveredAsync(&IAdsImpl::EnsureAndShowInterstitialAsync, std::move(placement));
}

platform::Task<bool> AdsManager::ShowRewardedAsync(std::string placement) {
    return ShowCoveredAsync(&IAdsImpl::EnsureAndShowRewardedAsync, std::move(placement));
}

// Both kinds of show share this body; the member pointer says which operation of the
// implementation to run.
platform::Task<bool> AdsManager::ShowCoveredAsync(ShowOperation show, std::string placement) {
    IAdsImpl* impl = _impl.get();
    if (impl == nullptr) {
        co_return false;
    }
    // Opened before the implementation is called, because the show may first have to load an
    // advert.
    OpenLoadingOverlay();
    // A failure is kept until the overlay is closed and then thrown on, so the caller sees the
    // same exception and no overlay is left behind.
    std::exception_ptr fault;
    bool shown = false;
    try {
        platform::Task<bool> showing = (impl->*show)(std::move(placement));
        shown = co_await showing;
    } catch (...) {
        fault = std::current_exception();
    }
    // The manager may be gone by now; only the overlay is touched.
    CloseLoadingOverlay();
    if (fault) {
        std::rethrow_exception(fault);
    }
    co_return shown;
}

}  // namespace OrvaneLib
