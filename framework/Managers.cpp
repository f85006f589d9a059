#include "framework/Managers.h"

#include "platform/Time.h"

namespace OrvaneLib {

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

}  // namespace OrvaneLib
