#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/ManagerRef.h"
#include "framework/SingletonMB.h"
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
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace OrvaneLib {

// The framework's service locator: one persistent object for the whole run that refers to every
// framework manager (it owns none) and hands each out through a static accessor typed by the manager's
// interface. Every accessor makes the locator's object when there is none; it gives null while the app
// is not playing and until the start-up has stored that manager.
class Managers : public SingletonMB<Managers> {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.Managers";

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
    template <class I>
    static I* Field(ManagerRef<I> Managers::*field) {
        const Managers* managers = Instance();
        return managers != nullptr ? (managers->*field).get() : nullptr;
    }
};

}  // namespace OrvaneLib
