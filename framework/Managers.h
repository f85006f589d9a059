#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/ManagerRef.h"
#include "framework/ManagerStarters.h"
#include "framework/base/SingletonMB.h"
#include "framework/interfaces/IAccountManager.h"
#include "framework/interfaces/IAdsManager.h"
#include "framework/interfaces/IAnalyticsManager.h"
#include "framework/interfaces/IBackendSdkManager.h"
#include "framework/interfaces/IDataStoreManager.h"
#include "framework/interfaces/IFriendsManager.h"
#include "framework/interfaces/ILeaderboardManager.h"
#include "framework/interfaces/IMailManager.h"
#include "framework/interfaces/INetworkManager.h"
#include "framework/interfaces/IPromotionManager.h"
#include "framework/interfaces/IRemoteAssetManager.h"
#include "framework/interfaces/ISystemManager.h"
#include "framework/interfaces/ITimeManager.h"
#include "framework/interfaces/IUIManager.h"
#include "framework/interfaces/IUtilManager.h"
#include "framework/interfaces/OrientationType.h"
#include "framework/ui/CI.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib {

// The framework's service locator: one persistent object for the whole run that refers to every
// framework manager (it owns none) and hands each out through a static accessor typed by the manager's
// interface. Every accessor makes the locator's object when there is none; it gives null while the app
// is not playing and until the start-up has stored that manager.
//
// It also starts the managers, once, in a fixed order (InitAsync), and is the glue between them: focus
// reports from the system, advert and account managers reach the system manager through _OnFocus, and
// the account manager awaits _OnLoginAsync (the first server-clock sync and unclaimed-mail count) before
// its login returns. The glue reaches the framework's own SystemManager and TimeManager behind `_system`
// and `_time`; another ISystemManager or ITimeManager stored there takes no focus report or clock sync.
class Managers : public SingletonMB<Managers> {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.Managers";

    // The fifteen steps of the start-up, in their order; their names are the log's.
    static constexpr std::string_view kStepNames[15] = {
        "UI",        "RemoteAssets", "BackendSdk", "Account", "Ads",  "Leaderboard", "Util",  "DataStore",
        "Analytics", "Network",      "Friends",    "Mail",    "Time", "Promotion",   "System"};

    // Starts the framework: pauses all audio, loads the settings asset, plays the intro splash alongside
    // unless `age` is None, then starts each manager through ManagerStarters::Installed() in the order of
    // kStepNames and awaits it: a failure of any step but BackendSdk (3) and Analytics (9) ends the
    // start-up there and passes to the caller with audio still paused; those two are logged as warnings
    // and the start-up goes on. Last it waits for the splash to end (destroying it when `ciDestroySelf`),
    // unpauses audio and marks the start-up done. Once done, a call returns at once; a call while
    // starting, or after a failed start-up, runs the whole sequence again, and the managers made before
    // are found and started again. Without a settings asset step 2 fails, and so does any step whose
    // start is not installed (the app installs the services' starts first, see ManagerStarters.h). The
    // title passes None, Landscape, true, true, true.
    static platform::Task<void> InitAsync(CI::AgeType age, OrientationType orientationType,
                                          bool ciDestroySelf, bool curTimeCheck, bool unclaimedMailCheck);

    // The focus glue handed to the account, advert and system managers. A gain while an advert is on
    // screen, and a repeat of the last value forwarded, are dropped; anything else reaches the system
    // manager's OnFocus and is kept as the last value, unless OnFocus fails (its failure passes to the
    // reporter). Before the system manager is stored nothing is forwarded or kept.
    void _OnFocus(bool isFocus);
    // The login glue the account manager awaits after a login through a provider: after a success, the
    // first server-clock sync when `_curTimeCheck`, then the first unclaimed-mail count when
    // `_unclaimedMailCheck`, each with its repeating check after it. Without the manager to ask (before
    // the start-up) the step fails, and its failure passes to the login.
    platform::Task<void> _OnLoginAsync(bool isSuccess);
    // Plays the splash from "Prefab/CI" in the current scene; `_isCiActing` holds while it plays and is
    // cleared however it ends.
    platform::Task<void> _PlayCiAsync(CI::AgeType age, OrientationType orientationType);

    static IUIManager* UI();
    static ISystemManager* System();
    static IAccountManager* Account();
    static IAdsManager* Ads();
    static ILeaderboardManager* Leaderboard();
    static IUtilManager* Util();
    static IDataStoreManager* DataStore();
    static IAnalyticsManager* Analytics();
    static INetworkManager* Network();
    static IFriendsManager* Friends();
    static IMailManager* Mail();
    static ITimeManager* Time();
    static IPromotionManager* Promotion();
    static IRemoteAssetManager* RemoteAssets();
    static IBackendSdkManager* BackendSdk();

    // The device's local time as "[HH:mm:ss]", a prefix for log lines.
    static std::string T();

    ManagerRef<IUIManager> _ui;
    ManagerRef<ISystemManager> _system;
    ManagerRef<IAccountManager> _account;
    ManagerRef<IAdsManager> _ads;
    ManagerRef<ILeaderboardManager> _leaderboard;
    ManagerRef<IUtilManager> _util;
    ManagerRef<IDataStoreManager> _dataStore;
    ManagerRef<IAnalyticsManager> _analytics;
    ManagerRef<INetworkManager> _network;
    ManagerRef<IFriendsManager> _friends;
    ManagerRef<IMailManager> _mail;
    ManagerRef<ITimeManager> _time;
    ManagerRef<IPromotionManager> _promotion;
    ManagerRef<IRemoteAssetManager> _remoteAssets;
    ManagerRef<IBackendSdkManager> _backendSdk;
    // The start-up has finished.
    bool _isInit = false;
    // The last focus state forwarded to the system manager; none before the first.
    std::optional<bool> _isFocus;
    // The intro splash's root, once one was made.
    platform::Ref<platform::GameObject> _ciRoot;
    bool _isCiActing = false;
    // After a successful login: start the server-clock sync, and the unclaimed-mail count.
    bool _curTimeCheck = false;
    bool _unclaimedMailCheck = false;

private:
    using Self = platform::Ref<Managers>;

    static platform::Task<void> StartManagersAsync(Self self, ManagerStartContext context);
    static platform::Task<void> LoginGlueAsync(Self self, bool isSuccess);
    static platform::Task<void> PlayCiAsync(Self self, CI::AgeType age, OrientationType orientationType);
    // The settings asset, the two glues and the orientation for the managers' starts.
    ManagerStartContext StartContext(OrientationType orientationType);

    template <class I>
    static I* Field(ManagerRef<I> Managers::*field) {
        const Managers* managers = Instance();
        return managers != nullptr ? (managers->*field).get() : nullptr;
    }
};

}  // namespace OrvaneLib
