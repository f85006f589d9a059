#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/ManagerRef.h"
#include "framework/OrvaneLibSettings.h"
#include "framework/base/TypeName.h"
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
#include "platform/tasks/Task.h"

namespace OrvaneLib {

// What the start-up hands each manager's start.
struct ManagerStartContext {
    // The settings asset; the start-up ends before its second step without one, so every start after
    // the UI's may rely on it.
    std::shared_ptr<const OrvaneLibSettings> settings;
    // The service locator's focus glue (Managers::_OnFocus).
    std::function<void(bool isFocus)> focusHandler;
    // The service locator's login glue (Managers::_OnLoginAsync).
    std::function<platform::Task<void>(bool isSuccess)> onLoginAsync;
    OrientationType orientationType = OrientationType::Landscape;
};

// One manager's start: take the manager (its singleton, found or made), store it in the locator's field,
// and give back its start operation. A throw, or a task that ends with a failure, is the step's failure.
template <class I>
using ManagerStarter =
    std::function<platform::Task<void>(ManagerRef<I>& field, const ManagerStartContext& context)>;

// The start of each of the fifteen framework managers, one per step of Managers::InitAsync, which runs
// them in its fixed order. The framework itself fills the six it holds (UI, account, data store,
// network, server clock, system); the other nine managers live in the services layer above it, which the
// framework may not include, so that layer fills their steps through InstallFrameworkServices() (see
// framework_services/FrameworkServices.h). The app calls that once before the start-up, and so does every
// test of the real start-up; a test of the sequence itself may put stand-ins in any step. A step left
// empty fails the start-up when its turn comes.
struct ManagerStarters {
    ManagerStarter<IUIManager> ui;
    ManagerStarter<IRemoteAssetManager> remoteAssets;
    ManagerStarter<IBackendSdkManager> backendSdk;
    ManagerStarter<IAccountManager> account;
    ManagerStarter<IAdsManager> ads;
    ManagerStarter<ILeaderboardManager> leaderboard;
    ManagerStarter<IUtilManager> util;
    ManagerStarter<IDataStoreManager> dataStore;
    ManagerStarter<IAnalyticsManager> analytics;
    ManagerStarter<INetworkManager> network;
    ManagerStarter<IFriendsManager> friends;
    ManagerStarter<IMailManager> mail;
    ManagerStarter<ITimeManager> time;
    ManagerStarter<IPromotionManager> promotion;
    ManagerStarter<ISystemManager> system;

    // The framework's six filled in, the services' nine empty.
    static ManagerStarters FrameworkDefaults();
    // The table the running engine's start-up reads: the framework's defaults until something changes
    // it. Each engine (each test's) starts with a fresh one. Main thread only.
    static ManagerStarters& Installed();
};

// The manager M, found or made, stored in the field. Fails while the app is not playing, when no
// manager can be made.
template <class M, class I>
M& TakeManager(ManagerRef<I>& field) {
    M* manager = M::Instance();
    if (manager == nullptr) {
        throw std::logic_error("[Managers] " + std::string(FullTypeName<M>()) +
                               " cannot be made while the app is not playing");
    }
    field.Set(*manager);
    return *manager;
}

// A start whose yes-or-no answer the start-up does not read.
platform::Task<void> IgnoreAnswer(platform::Task<bool> start);

}  // namespace OrvaneLib
