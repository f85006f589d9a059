#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "framework/system/SystemAndroid.h"
#include "framework/system/SystemIOS.h"
#include "framework/system/SystemManager.h"
#include "framework/system/SystemToss.h"
#include "framework_services/analytics/AnalyticsManager.h"
#include "framework_services/analytics/AnalyticsNative.h"
#include "framework_services/analytics/AnalyticsWeb.h"
#include "framework_services/util/UtilAndroid.h"
#include "framework_services/util/UtilIOS.h"
#include "framework_services/util/UtilManager.h"
#include "framework_services/util/UtilToss.h"
#include "platform/sdk/TossHostBridge.h"
#include "tests/framework_services/ServicesTest.h"

namespace {

using platform::BuildTarget;
using platform::GameObject;

template <class T>
bool ChildHolds(const platform::Component& manager) {
    return manager.gameObject().GetComponentInChildren<T>() != nullptr;
}

struct TargetCase {
    const char* name;
    BuildTarget target;
    std::function<bool(const platform::Component&)> util;
    std::function<bool(const platform::Component&)> analytics;
    std::function<bool(const platform::Component&)> system;
};

void PrintTo(const TargetCase& c, std::ostream* out) {
    *out << c.name;
}

class BuildTargetServices : public campz::test::ServicesTest,
                            public ::testing::WithParamInterface<TargetCase> {};

TEST_P(BuildTargetServices, EachManagerMakesTheImplementationOfTheTarget) {
    const TargetCase& c = GetParam();
    engine().application().target(c.target);
    auto& host = engine().System<platform::TossHostBridge>();
    for (const char* os : {R"({"os":"android"})", R"({"os":"android"})"}) {
        host.Script("AIT_GetPlatformOS", {{os}});
    }
    host.Script("AIT_GetSafeArea", {{R"({"top":0,"bottom":0,"left":0,"right":0})"}});

    auto& util = *OrvaneLib::UtilManager::Instance();
    Finish(util.InitAsync(OrvaneLib::OrientationType::Landscape));
    auto& analytics = *OrvaneLib::AnalyticsManager::Instance();
    Finish(analytics.InitAsync());
    auto& system = *OrvaneLib::SystemManager::Instance();
    Finish(system.InitAsync([](bool) {}));

    EXPECT_TRUE(c.util(util));
    EXPECT_TRUE(c.analytics(analytics));
    EXPECT_TRUE(c.system(system));
    EXPECT_EQ(ChildNames(util), std::vector<std::string>{"Util"});
    EXPECT_EQ(ChildNames(analytics), std::vector<std::string>{"Analytics"});
    EXPECT_EQ(ChildNames(system), std::vector<std::string>{"System"});
    // Only the host app's implementations call the host.
    EXPECT_EQ(host.calls().empty(), c.target != BuildTarget::HostApp);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, BuildTargetServices,
    ::testing::Values(TargetCase{"Android", BuildTarget::Android, ChildHolds<OrvaneLib::UtilAndroid>,
                                 ChildHolds<OrvaneLib::AnalyticsNative>,
                                 ChildHolds<OrvaneLib::SystemAndroid>},
                      TargetCase{"iOS", BuildTarget::iOS, ChildHolds<OrvaneLib::UtilIOS>,
                                 ChildHolds<OrvaneLib::AnalyticsNative>, ChildHolds<OrvaneLib::SystemIOS>},
                      TargetCase{"Web", BuildTarget::Web, ChildHolds<OrvaneLib::UtilAndroid>,
                                 ChildHolds<OrvaneLib::AnalyticsWeb>, ChildHolds<OrvaneLib::SystemAndroid>},
                      TargetCase{"HostApp", BuildTarget::HostApp, ChildHolds<OrvaneLib::UtilToss>,
                                 ChildHolds<OrvaneLib::AnalyticsNative>, ChildHolds<OrvaneLib::SystemToss>}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
