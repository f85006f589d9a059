/*
 * Fills the start-up table with one function per service manager. Nothing starts here: an entry
 * runs when the start-up calls it with the manager's field and the start context. It then obtains
 * the concrete manager through TakeManager, hands its InitAsync what it needs from the context and
 * returns the task to wait for.
 */
#include "framework_services/FrameworkServices.h"

#include "framework/ManagerStarters.h"
#include "framework_services/ads/AdsManager.h"
#include "framework_services/analytics/AnalyticsManager.h"
#include "framework_services/backend_sdk/BackendSdkManager.h"
#include "framework_services/friends/FriendsManager.h"
#include "framework_services/leaderboard/LeaderboardManager.h"
#include "framework_services/mail/MailManager.h"
#include "framework_services/promotion/PromotionManager.h"
#include "framework_services/remote_assets/RemoteAssetManager.h"
#include "framework_services/util/UtilManager.h"

namespace OrvaneLib {

// The functions capture nothing, and whatever they need comes in as arguments, so the table may
// outlive this call. Plain assignment replaces an entry that was there before.
void InstallFrameworkServices() {
    ManagerStarters& starters = ManagerStarters::Installed();
    // This start and the mail one read through context.settings without a check, so the context
    // must carry settings by the time they run.
    starters.remoteAssets = [](ManagerRef<IRemoteAssetManager>& field, const ManagerStartContext& context) {
        return TakeManager<RemoteAssetManager>(field).InitAsync(context.settings->RemoteAssetUrl(),
                                                                context.settings->UseRemoteAssets());
    };
    starters.backendSdk = [](ManagerRef<IBackendSdkManager>& field, const ManagerStartContext&) {
        // This start answers with a value that the table has no place for; IgnoreAnswer leaves
        // just the waiting.
        return IgnoreAnswer(TakeManager<BackendSdkManager>(field).InitAsync());
    };
    starters.ads = [](ManagerRef<IAdsManager>& field, const ManagerStartContext& context) {
        // AdsManager keeps this handler and calls it with false when an advert comes up and with
        // true when it ends.
        return TakeManager<AdsManager>(field).InitAsync(context.focusHandler);
    };
    starters.leaderboard = [](ManagerRef<ILeaderboardManager>& field, const ManagerStartContext&) {
        return TakeManager<LeaderboardManager>(field).InitAsync();
    };
    starters.util = [](ManagerRef<IUtilManager>& field, const ManagerStartContext& context) {
        return TakeManager<UtilManager>(field).InitAsync(context.orientationType);
    };
    starters.analytics = [](ManagerRef<IAnalyticsManager>& field, const ManagerStartContext&) {
        return IgnoreAnswer(TakeManager<AnalyticsManager>(field).InitAsync());
    };
    starters.friends = [](ManagerRef<IFriendsManager>& field, const ManagerStartContext&) {
        return TakeManager<FriendsManager>(field).InitAsync();
    };
    starters.mail = [](ManagerRef<IMailManager>& field, const ManagerStartContext& context) {
        return TakeManager<MailManager>(field).InitAsync(context.settings->OrvaneServerUrlLive);
    };
    starters.promotion = [](ManagerRef<IPromotionManager>& field, const ManagerStartContext&) {
        return TakeManager<PromotionManager>(field).InitAsync();
    };
}

}  // namespace OrvaneLib
