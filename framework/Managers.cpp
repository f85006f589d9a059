/*
 * Runs the framework's start-up and answers the focus and login callbacks handed to the managers.
 * InitAsync pauses the audio, lets the splash play alongside the fifteen steps, waits for both,
 * and only then resumes the audio and marks the framework as started. The coroutines that wait are
 * static and hold the locator through a weak Self, looking it up again with Live after a wait
 * because it may have been destroyed meanwhile. The splash and InitAsync communicate through
 * _isCiActing and _ciRoot.
 */
#include "framework/Managers.h"

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/OrvaneLibSettings.h"
#include "framework/system/SystemManager.h"
#include "framework/time/TimeManager.h"
#include "framework/ui/FrameworkPopupTemplates.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioListener.h"
#include "platform/scene/Object.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Wait.h"
#include "platform/time/Time.h"

namespace OrvaneLib {

using platform::Task;

namespace {

// One step of the start-up, its manager's type erased.
struct StartStep {
    // Counted from 1, and also the key to the step's name in kStepNames.
    int number = 0;
    // When true, a failure of the start is logged as a warning and the next step runs.
    bool swallowed = false;
    // Kept apart because `start` wraps the starter in a lambda and is therefore never empty
    // itself.
    bool installed = false;
    std::function<Task<void>(Managers&, const ManagerStartContext&)> start;
};

// Captures a member pointer rather than a field, so the field is picked from the locator passed
// when the step runs. The starter is copied, so later changes to the installed table do not reach
// steps already made.
template <class I>
StartStep MakeStep(int number, ManagerRef<I> Managers::*field, const ManagerStarter<I>& starter,
                   bool swallowed = false) {
    return {number, swallowed, static_cast<bool>(starter),
            [field, starter](Managers& managers, const ManagerStartContext& context) {
                return starter(managers.*field, context);
            }};
}

// The fixed order; the back-end SDK's (3) and the analytics' (9) failures do not stop the start-up.
std::vector<StartStep> StepsOf(const ManagerStarters& starters) {
    return {MakeStep(1, &Managers::_ui, starters.ui),
            MakeStep(2, &Managers::_remoteAssets, starters.remoteAssets),
            MakeStep(3, &Managers::_backendSdk, starters.backendSdk, true),
            MakeStep(4, &Managers::_account, starters.account),
            MakeStep(5, &Managers::_ads, starters.ads),
            MakeStep(6, &Managers::_leaderboard, starters.leaderboard),
            MakeStep(7, &Managers::_util, starters.util),
            MakeStep(8, &Managers::_dataStore, starters.dataStore),
            MakeStep(9, &Managers::_analytics, starters.analytics, true),
            MakeStep(10, &Managers::_network, starters.network),
            MakeStep(11, &Managers::_friends, starters.friends),
            MakeStep(12, &Managers::_mail, starters.mail),
            MakeStep(13, &Managers::_time, starters.time),
            MakeStep(14, &Managers::_promotion, starters.promotion),
            MakeStep(15, &Managers::_system, starters.system)};
}

// An exception_ptr cannot be read directly, so it is rethrown here to get at its message.
std::string Describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an unknown failure";
    }
}

std::string_view NameOf(const StartStep& step) {
    // Step 3 reads kStepNames[2]; the names must stay in the order of StepsOf.
    return Managers::kStepNames[step.number - 1];
}

// Fails the start-up at the step: logged, then thrown to the caller.
[[noreturn]] void Stop(const StartStep& step, const std::exception_ptr& failure) {
    platform::Log::Error(fmt::format("[Managers] The start-up stopped at step {} ({}): {}", step.number,
                                     NameOf(step), Describe(failure)));
    std::rethrow_exception(failure);
}

// The locator went away while the start-up waited (the engine is shutting down).
Managers& Live(const platform::Ref<Managers>& self) {
    Managers* managers = self.get();
    if (managers == nullptr) {
        throw platform::OperationCanceledException();
    }
    return *managers;
}

}  // namespace

IUIManager* Managers::UI() {
    return Field(&Managers::_ui);
}
ISystemManager* Managers::System() {
    return Field(&Managers::_system);
}
IAccountManager* Managers::Account() {
    return Field(&Managers::_account);
}
IAdsManager* Managers::Ads() {
    return Field(&Managers::_ads);
}
ILeaderboardManager* Managers::Leaderboard() {
    return Field(&Managers::_leaderboard);
}
IUtilManager* Managers::Util() {
    return Field(&Managers::_util);
}
IDataStoreManager* Managers::DataStore() {
    return Field(&Managers::_dataStore);
}
IAnalyticsManager* Managers::Analytics() {
    return Field(&Managers::_analytics);
}
INetworkManager* Managers::Network() {
    return Field(&Managers::_network);
}
IFriendsManager* Managers::Friends() {
    return Field(&Managers::_friends);
}
IMailManager* Managers::Mail() {
    return Field(&Managers::_mail);
}
ITimeManager* Managers::Time() {
    return Field(&Managers::_time);
}
IPromotionManager* Managers::Promotion() {
    return Field(&Managers::_promotion);
}
IRemoteAssetManager* Managers::RemoteAssets() {
    return Field(&Managers::_remoteAssets);
}
IBackendSdkManager* Managers::BackendSdk() {
    return Field(&Managers::_backendSdk);
}

std::string Managers::T() {
    return platform::Time::Now().Format("[HH:mm:ss]");
}

// Returns at once when the framework has already started. _isInit is set as the last act, so a
// start-up that failed can be run again.
Task<void> Managers::InitAsync(CI::AgeType age, OrientationType orientationType, bool ciDestroySelf,
                               bool curTimeCheck, bool unclaimedMailCheck) {
    Managers* managers = Instance();
    if (managers == nullptr) {
        throw std::logic_error("[Managers] The framework cannot start while the app is not playing");
    }
    const Self self(managers);
    if (managers->_isInit) {
        co_return;
    }
    managers->_curTimeCheck = curTimeCheck;
    managers->_unclaimedMailCheck = unclaimedMailCheck;
    platform::AudioListener::pause(true);
    ManagerStartContext context = managers->StartContext(orientationType);
    if (age != CI::AgeType::None) {
        // Not awaited: the steps run while the splash plays, and a failure of the splash does not
        // stop them. Its end is read from _isCiActing below.
        PlayCiAsync(self, age, orientationType).Forget();
    }
    Task<void> start = StartManagersAsync(self, std::move(context));
    co_await start;
    if (Live(self)._isCiActing) {
        platform::WaitAwaiter splashEnded = platform::WaitUntil([self] {
            const Managers* live = self.get();
            // A destroyed locator also ends the wait, which otherwise could never finish; the Live
            // call after it then throws the cancellation.
            return live == nullptr || !live->_isCiActing;
        });
        co_await splashEnded;
    }
    Managers& started = Live(self);
    // With ciDestroySelf off, the splash object is left in the scene. The root may also be empty
    // here, if the splash failed before it was made.
    if (age != CI::AgeType::None && ciDestroySelf) {
        if (platform::GameObject* root = started._ciRoot.get()) {
            platform::Object::Destroy(*root);
        }
    }
    platform::AudioListener::pause(false);
    started._isInit = true;
}

// The settings may be null at this point; StartManagersAsync checks them. The callbacks hold the
// locator weakly, so they may outlive it: a focus report then does nothing, while a successful
// login ends in a cancellation.
ManagerStartContext Managers::StartContext(OrientationType orientationType) {
    const Self self(this);
    ManagerStartContext context;
    context.settings = OrvaneLibSettings::Instance();
    context.focusHandler = [self](bool isFocus) {
        if (Managers* managers = self.get()) {
            managers->_OnFocus(isFocus);
        }
    };
    context.onLoginAsync = [self](bool isSuccess) { return LoginGlueAsync(self, isSuccess); };
    context.orientationType = orientationType;
    return context;
}

// Takes both arguments by value so that they live in the coroutine's frame, which keeps the
// `context` reference given to each start valid while that start is awaited.
Task<void> Managers::StartManagersAsync(Self self, ManagerStartContext context) {
    const std::vector<StartStep> steps = StepsOf(ManagerStarters::Installed());
    for (const StartStep& step : steps) {
        // Step 1 may run without settings. This check and the next call Stop directly, so they end
        // the start-up even at a step whose own failure would be swallowed.
        if (step.number > 1 && !context.settings) {
            Stop(step, std::make_exception_ptr(std::runtime_error(
                           "the settings asset \"" + std::string(OrvaneLibSettings::kResourceName) +
                           "\" is missing")));
        }
        if (!step.installed) {
            Stop(step, std::make_exception_ptr(std::logic_error(
                           "no start is installed for it; InstallFrameworkServices() must run before the "
                           "start-up")));
        }
        // Looked up on each turn because the previous step may have waited. It stays outside the
        // try, so a cancellation from here is not swallowed as a step's failure.
        Managers& managers = Live(self);
        std::exception_ptr failure;
        // Covers both ways a start can fail: throwing when called, or giving back a task that ends
        // in a failure.
        try {
            Task<void> start = step.start(managers, context);
            co_await start;
        } catch (...) {
            failure = std::current_exception();
        }
        if (!failure) {
            continue;
        }
        if (!step.swallowed) {
            Stop(step, failure);
        }
        platform::Log::Warning(fmt::format("[Managers] Step {} ({}) failed and the start-up goes on: {}",
                                           step.number, NameOf(step), Describe(failure)));
    }
}

// Passes on only changes of focus. Gaining focus during an advert is dropped without being
// recorded: after a loss, _isFocus stays false, so the next gain reported once the advert is over
// still counts as a change.
void Managers::_OnFocus(bool isFocus) {
    if (isFocus) {
        if (const IAdsManager* ads = _ads.get(); ads != nullptr && ads->IsAdWatching_Deprecated()) {
            return;
        }
    }
    if (_isFocus == isFocus) {
        return;
    }
    // Without a system manager the report is dropped before _isFocus changes, so repeating it
    // later is not mistaken for a duplicate.
    SystemManager* system = dynamic_cast<SystemManager*>(_system.get());
    if (system == nullptr) {
        return;
    }
    system->OnFocus(isFocus);
    _isFocus = isFocus;
}

Task<void> Managers::_OnLoginAsync(bool isSuccess) {
    return LoginGlueAsync(Self(this), isSuccess);
}

// Runs the checks chosen in InitAsync, one after the other: the mail count starts only once the
// clock sync has ended, and not at all if the sync fails.
Task<void> Managers::LoginGlueAsync(Self self, bool isSuccess) {
    if (!isSuccess) {
        co_return;
    }
    if (Live(self)._curTimeCheck) {
        TimeManager* time = dynamic_cast<TimeManager*>(Live(self)._time.get());
        // The clock's field is filled at step 13 and the mail's at step 12; a login reported
        // earlier with the matching check on fails here or below.
        if (time == nullptr) {
            throw std::logic_error("[Managers] There is no server clock to sync after the login");
        }
        Task<void> sync = time->StartCheckingCurTimestampAsync();
        co_await sync;
    }
    // Looked up again, since the locator may have gone during the sync.
    if (Live(self)._unclaimedMailCheck) {
        IMailManager* mail = Live(self)._mail.get();
        if (mail == nullptr) {
            throw std::logic_error("[Managers] There is no mail manager to count the unclaimed mails");
        }
        Task<void> count = mail->StartCheckingGetUnclaimedMailCountAsync();
        co_await count;
    }
}

Task<void> Managers::_PlayCiAsync(CI::AgeType age, OrientationType orientationType) {
    return PlayCiAsync(Self(this), age, orientationType);
}

// Keeps _isCiActing true for as long as the splash plays; InitAsync waits on that flag.
Task<void> Managers::PlayCiAsync(Self self, CI::AgeType age, OrientationType orientationType) {
    Live(self)._isCiActing = true;
    std::exception_ptr failure;
    try {
        FrameworkPopupTemplates::Register(platform::Engine::Current().templates());
        platform::GameObject* root = platform::Object::Instantiate(CI::kResourcePath);
        if (root == nullptr) {
            throw std::runtime_error("[Managers] The splash \"" + std::string(CI::kResourcePath) +
                                     "\" could not be made");
        }
        // Stored before anything else can fail, so InitAsync can destroy the object even if the
        // splash does not play.
        Live(self)._ciRoot = *root;
        CI* ci = root->GetComponentInChildren<CI>(true);
        if (ci == nullptr) {
            throw std::runtime_error("[Managers] The splash has no CI component");
        }
        Task<void> play = ci->PlayAsync(age, orientationType);
        co_await play;
    } catch (...) {
        failure = std::current_exception();
    }
    // Reached on success and failure alike, because a flag left true would keep InitAsync waiting.
    // A plain null check is used because Live would throw here and hide the stored failure.
    if (Managers* managers = self.get()) {
        managers->_isCiActing = false;
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace OrvaneLib
