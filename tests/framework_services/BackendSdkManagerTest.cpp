/*
 * Checks how the backend manager's start follows the SDK's dependency check: Available starts it,
 * while another status or an error leaves it unstarted and free to try again. Each test prepares
 * the SDK, finishes InitAsync and then compares its answer, IsInitialized and the number of checks
 * the SDK was asked for.
 */
#include "framework_services/backend_sdk/BackendSdkManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/sdk/BackendSdk.h"
#include "tests/framework_services/ServicesTest.h"

namespace {

using OrvaneLib::BackendSdkManager;
using platform::BackendDependencyStatus;
using platform::BackendSdk;

class BackendSdkStart : public campz::test::ServicesTest {
protected:
    BackendSdk& sdk() { return engine().System<BackendSdk>(); }
    BackendSdkManager& manager() { return *BackendSdkManager::Instance(); }
};

TEST_F(BackendSdkStart, OnlyAnAvailableDependencyStatusStartsTheSdk) {
    struct Case {
        BackendDependencyStatus status;
        bool started;
    };
    const std::vector<Case> cases = {
        {BackendDependencyStatus::Missing, false},  {BackendDependencyStatus::UpdateRequired, false},
        {BackendDependencyStatus::Disabled, false}, {BackendDependencyStatus::Other, false},
        {BackendDependencyStatus::Available, true},
    };
    // A failed start asks the SDK again each time; the failures run first so one manager serves all.
    std::size_t checks = 0;
    for (const Case& c : cases) {
        sdk().dependencyStatus(c.status);
        EXPECT_EQ(Finish(manager().InitAsync()), c.started) << static_cast<int>(c.status);
        EXPECT_EQ(manager().IsInitialized(), c.started) << static_cast<int>(c.status);
        // Raised before the comparison, so the nth row expects n checks in all, 5 after the last.
        EXPECT_EQ(sdk().checkCount(), ++checks);
    }
}

TEST_F(BackendSdkStart, ASecondStartAfterSuccessDoesNotAskTheSdkAgain) {
    EXPECT_TRUE(Finish(manager().InitAsync()));
    // A new check would now fail, so a true answer with the count still at 1 shows that the first
    // result was kept.
    sdk().dependencyStatus(BackendDependencyStatus::Missing);
    EXPECT_TRUE(Finish(manager().InitAsync()));
    EXPECT_TRUE(manager().IsInitialized());
    EXPECT_EQ(sdk().checkCount(), 1u);
}

TEST_F(BackendSdkStart, AFailingCheckAnswersFalseWithAWarningAndCanBeRetried) {
    const platform::LogCapture log;
    sdk().failure("dependency store unreachable");
    EXPECT_FALSE(Finish(manager().InitAsync()));
    EXPECT_FALSE(manager().IsInitialized());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "dependency store unreachable"));

    // Clearing the failure is enough for the same manager to start; the count of 2 is the failed
    // check and the good one.
    sdk().failure(std::nullopt);
    EXPECT_TRUE(Finish(manager().InitAsync()));
    EXPECT_EQ(sdk().checkCount(), 2u);
}

}  // namespace
