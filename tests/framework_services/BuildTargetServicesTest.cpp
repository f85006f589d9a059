/*
 * Starts seven service managers under each build target and checks which implementation component
 * each has placed beneath itself. The target and the host's scripted answers are set before the
 * first manager starts. A TargetCase holds one predicate for each manager, made from ChildHolds,
 * so the test body is the same for all targets and the expected types stand only in the table at
 * the end. Child names, which do not vary with the target, and the use of the host bridge are
 * checked last.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "framework/system/SystemAndroid.h"
#include "framework/system/SystemIOS.h"
#include "framework/system/SystemManager.h"
#include "framework/system/SystemToss.h"
#include "framework_services/ads/AdsManager.h"
#include "framework_services/ads/AdsNative.h"
#include "framework_services/ads/AdsToss.h"
#include "framework_services/analytics/AnalyticsManager.h"
#include "framework_services/analytics/AnalyticsNative.h"
#include "framework_services/analytics/AnalyticsWeb.h"
#include "framework_services/friends/FriendsAndroid.h"
#include "framework_services/friends/FriendsIOS.h"
#include "framework_services/friends/FriendsManager.h"
#include "framework_services/friends/FriendsToss.h"
#include "framework_services/leaderboard/LeaderboardAndroid.h"
#include "framework_services/leaderboard/LeaderboardIOS.h"
#include "framework_services/leaderboard/LeaderboardManager.h"
#include "framework_services/leaderboard/LeaderboardToss.h"
#include "framework_services/promotion/PromotionAndroid.h"
#include "framework_services/promotion/PromotionIOS.h"
#include "framework_services/promotion/PromotionManager.h"
#include "framework_services/promotion/PromotionToss.h"
#include "framework_services/util/UtilAndroid.h"
#include "framework_services/util/UtilIOS.h"
#include "framework_services/util/UtilManager.h"
#include "framework_services/util/UtilToss.h"
#include "platform/sdk/AdvertSdk.h"
#include "platform/sdk/TossHostBridge.h"
#include "tests/framework_services/ServicesTest.h"

namespace {

using platform::BuildTarget;
using platform::GameObject;

// Turns an implementation type into an ordinary function: ChildHolds<OrvaneLib::UtilIOS> can be
// stored in a TargetCase field, so the test can ask for the type without naming it. It says
// nothing about further children, which is why the test compares the child names as well.
template <class T>
bool ChildHolds(const platform::Component& manager) {
    return manager.gameObject().GetComponentInChildren<T>() != nullptr;
}

// The predicates share one signature, whatever type they look for. A new manager needs a new field
// filled in every row: one left out would be an empty std::function, and calling that throws
// std::bad_function_call.
struct TargetCase {
    const char* name;
    BuildTarget target;
    std::function<bool(const platform::Component&)> util;
    std::function<bool(const platform::Component&)> analytics;
    std::function<bool(const platform::Component&)> system;
    std::function<bool(const platform::Component&)> ads;
    std::function<bool(const platform::Component&)> leaderboard;
    std::function<bool(const platform::Component&)> friends;
    std::function<bool(const platform::Component&)> promotion;
};

// Lets GoogleTest print a row by its name; it has to stay in the namespace of TargetCase to be
// found.
void PrintTo(const TargetCase& c, std::ostream* out) {
    *out << c.name;
}

class BuildTargetServices : public campz::test::ServicesTest,
                            public ::testing::WithParamInterface<TargetCase> {};

TEST_P(BuildTargetServices, EachManagerMakesTheImplementationOfTheTarget) {
    const TargetCase& c = GetParam();
    // Set before any manager starts, because the target decides which implementation a start
    // makes.
    engine().application().target(c.target);
    auto& host = engine().System<platform::TossHostBridge>();
    // Scripted for every target, although only the HostApp row is expected to call the host; in
    // the other rows the answers stay unused, as the last check of the test confirms.
    for (const char* os : {R"({"os":"android"})", R"({"os":"android"})"}) {
        host.Script("AIT_GetPlatformOS", {{os}});
    }
    host.Script("AIT_GetSafeArea", {{R"({"top":0,"bottom":0,"left":0,"right":0})"}});

    // The starts run one after another, each to its end, so all the children exist before the
    // predicates look for them.
    auto& util = *OrvaneLib::UtilManager::Instance();
    Finish(util.InitAsync(OrvaneLib::OrientationType::Landscape));
    auto& analytics = *OrvaneLib::AnalyticsManager::Instance();
    Finish(analytics.InitAsync());
    auto& system = *OrvaneLib::SystemManager::Instance();
    // The focus handlers here and for the adverts do nothing, since the test looks at what was
    // made and not at what it reports.
    Finish(system.InitAsync([](bool) {}));

    // A device with adverts, so the native implementation stays where it is made.
    engine().System<platform::AdvertSdk>().supported(true);
    auto& ads = *OrvaneLib::AdsManager::Instance();
    Finish(ads.InitAsync([](bool) {}));
    auto& leaderboard = *OrvaneLib::LeaderboardManager::Instance();
    Finish(leaderboard.InitAsync());
    auto& friends = *OrvaneLib::FriendsManager::Instance();
    Finish(friends.InitAsync());
    auto& promotion = *OrvaneLib::PromotionManager::Instance();
    Finish(promotion.InitAsync());

    // Each predicate is given its own manager. They all accept any component, so a mixed-up pair
    // would compile and show only as a failing check.
    EXPECT_TRUE(c.util(util));
    EXPECT_TRUE(c.analytics(analytics));
    EXPECT_TRUE(c.system(system));
    EXPECT_TRUE(c.ads(ads));
    EXPECT_TRUE(c.leaderboard(leaderboard));
    EXPECT_TRUE(c.friends(friends));
    EXPECT_TRUE(c.promotion(promotion));
    // Comparing the whole list also catches a second implementation left beside the first, which
    // the predicates alone would let through.
    EXPECT_EQ(ChildNames(util), std::vector<std::string>{"Util"});
    EXPECT_EQ(ChildNames(analytics), std::vector<std::string>{"Analytics"});
    EXPECT_EQ(ChildNames(system), std::vector<std::string>{"System"});
    EXPECT_EQ(ChildNames(ads), std::vector<std::string>{"Ads"});
    EXPECT_EQ(ChildNames(leaderboard), std::vector<std::string>{"Leaderboard"});
    EXPECT_EQ(ChildNames(friends), std::vector<std::string>{"Friends"});
    EXPECT_EQ(ChildNames(promotion), std::vector<std::string>{"Promotion"});
    // Only the host app's implementations call the host.
    EXPECT_EQ(host.calls().empty(), c.target != BuildTarget::HostApp);
}

// The predicates in a row follow the field order: util, analytics, system, ads, leaderboard,
// friends, promotion. The fields have one type, so the compiler does not notice two that are
// swapped. Some types serve several targets: Web expects the Android classes except for
// AnalyticsWeb and the shared AdsNative, iOS shares AnalyticsNative and AdsNative with Android,
// and HostApp has Toss classes except for AnalyticsNative.
INSTANTIATE_TEST_SUITE_P(
    Targets, BuildTargetServices,
    ::testing::Values(TargetCase{"Android", BuildTarget::Android, ChildHolds<OrvaneLib::UtilAndroid>,
                                 ChildHolds<OrvaneLib::AnalyticsNative>, ChildHolds<OrvaneLib::SystemAndroid>,
                                 ChildHolds<OrvaneLib::AdsNative>, ChildHolds<OrvaneLib::LeaderboardAndroid>,
                                 ChildHolds<OrvaneLib::FriendsAndroid>,
                                 ChildHolds<OrvaneLib::PromotionAndroid>},
                      TargetCase{"iOS", BuildTarget::iOS, ChildHolds<OrvaneLib::UtilIOS>,
                                 ChildHolds<OrvaneLib::AnalyticsNative>, ChildHolds<OrvaneLib::SystemIOS>,
                                 ChildHolds<OrvaneLib::AdsNative>, ChildHolds<OrvaneLib::LeaderboardIOS>,
                                 ChildHolds<OrvaneLib::FriendsIOS>, ChildHolds<OrvaneLib::PromotionIOS>},
                      TargetCase{"Web", BuildTarget::Web, ChildHolds<OrvaneLib::UtilAndroid>,
                                 ChildHolds<OrvaneLib::AnalyticsWeb>, ChildHolds<OrvaneLib::SystemAndroid>,
                                 ChildHolds<OrvaneLib::AdsNative>, ChildHolds<OrvaneLib::LeaderboardAndroid>,
                                 ChildHolds<OrvaneLib::FriendsAndroid>,
                                 ChildHolds<OrvaneLib::PromotionAndroid>},
                      TargetCase{"HostApp", BuildTarget::HostApp, ChildHolds<OrvaneLib::UtilToss>,
                                 ChildHolds<OrvaneLib::AnalyticsNative>, ChildHolds<OrvaneLib::SystemToss>,
                                 ChildHolds<OrvaneLib::AdsToss>, ChildHolds<OrvaneLib::LeaderboardToss>,
                                 ChildHolds<OrvaneLib::FriendsToss>, ChildHolds<OrvaneLib::PromotionToss>}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
