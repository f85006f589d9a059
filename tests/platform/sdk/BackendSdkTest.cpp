/*
 * Scripts the answers of a federated sign-in and checks the reports that come back. A sign-in is
 * recorded when it is asked for, and its report reaches the callback on the main thread in a later
 * frame. Without a script it reports a fault, while a script can name a user, cancel, withhold the
 * answer or make the start throw. The fixture turns each report into a line of text, so outcomes
 * and their order can be compared together.
 */
#include "platform/sdk/BackendSdk.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

using platform::BackendSdk;
using platform::FederatedSignInReport;

class BackendSdkSignIn : public campz::test::EngineFixture {
protected:
    BackendSdk& sdk() { return engine().System<BackendSdk>(); }

    // Starts a sign-in that notes its report as "signed-in <id>", "faulted <error>" or "canceled".
    void SignIn() {
        sdk().FederatedSignIn({BackendSdk::kGoogleProviderId, {"email", "profile"}},
                              [this](const FederatedSignInReport& report) {
                                  EXPECT_TRUE(engine().IsMainThread());
                                  switch (report.outcome) {
                                      case FederatedSignInReport::Outcome::SignedIn:
                                          reports.push_back("signed-in " + report.userId);
                                          break;
                                      case FederatedSignInReport::Outcome::Faulted:
                                          reports.push_back("faulted " + report.error);
                                          break;
                                      case FederatedSignInReport::Outcome::Canceled:
                                          reports.push_back("canceled");
                                          break;
                                  }
                              });
    }

    std::vector<std::string> reports;
};

TEST_F(BackendSdkSignIn, LikeADesktopWithoutTheServiceItReportsAFaultInTheNextFrame) {
    SignIn();
    // The report must not arrive from inside the call that starts the sign-in, so a caller can
    // finish setting up before its callback runs.
    EXPECT_TRUE(reports.empty());
    engine().Step();
    EXPECT_EQ(reports, std::vector<std::string>{"faulted " + std::string(BackendSdk::kNoSignInService)});
    ASSERT_EQ(sdk().signIns().size(), 1u);
    EXPECT_EQ(sdk().signIns().entries()[0].providerId, "google.com");
    EXPECT_EQ(sdk().signIns().entries()[0].scopes, (std::vector<std::string>{"email", "profile"}));
}

TEST_F(BackendSdkSignIn, TestsScriptAUserACancellationNoAnswerOrAFailureToStart) {
    sdk().signInAnswer(FederatedSignInReport::SignedIn("user-1"));
    SignIn();
    // The answer is fixed when a sign-in starts: changing it here, before any frame has run,
    // leaves the first sign-in with its user.
    sdk().signInAnswer(FederatedSignInReport::Canceled());
    SignIn();
    engine().Step();
    EXPECT_EQ(reports, (std::vector<std::string>{"signed-in user-1", "canceled"}));

    // With no answer set, the sign-ins stay open for as long as the test likes; a hundred frames
    // bring no report.
    sdk().signInAnswer(std::nullopt);
    SignIn();
    SignIn();
    engine().RunFrames(100);
    EXPECT_EQ(reports.size(), 2u);
    // Gives the same answer to every open sign-in and returns how many there were. The second call
    // finds none left, so "again" reaches nobody.
    EXPECT_EQ(sdk().AnswerPending(FederatedSignInReport::SignedIn("late")), 2u);
    EXPECT_EQ(sdk().AnswerPending(FederatedSignInReport::SignedIn("again")), 0u);
    engine().Step();
    EXPECT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports.back(), "signed-in late");

    sdk().signInFailsToStart(true);
    EXPECT_THROW(SignIn(), std::runtime_error);
    // Two answered, two left open and one that failed to start make five: the attempt is recorded
    // even though it throws.
    EXPECT_EQ(sdk().signIns().size(), 5u);
}

}  // namespace
