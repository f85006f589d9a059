/*
 * Checks that the leaderboard, friends and promotion managers turn down each operation with a
 * plain failure instead of reaching the device or the host. The managers pick their implementation
 * when they are started, so the build target has to be set before StartAll. The same set of
 * answers is then expected on Android and on iOS. Calls made before the start fail as well, but
 * the invitation and the grant name a different error.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "framework_services/friends/FriendsAndroid.h"
#include "framework_services/friends/FriendsIOS.h"
#include "framework_services/friends/FriendsManager.h"
#include "framework_services/leaderboard/LeaderboardAndroid.h"
#include "framework_services/leaderboard/LeaderboardIOS.h"
#include "framework_services/leaderboard/LeaderboardManager.h"
#include "framework_services/promotion/PromotionAndroid.h"
#include "framework_services/promotion/PromotionManager.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/GameService.h"
#include "platform/sdk/TossHostBridge.h"
#include "tests/framework_services/ServicesTest.h"

namespace {

using OrvaneLib::FriendsManager;
using OrvaneLib::LeaderboardManager;
using OrvaneLib::PromotionManager;
using InvitationResult = OrvaneLib::IFriendsManager::InvitationResult;
using PromotionResult = OrvaneLib::IPromotionManager::PromotionResult;

class UnsupportedServices : public campz::test::ServicesTest {
protected:
    // Finishes each start before the next one begins. It may be called again; the managers then
    // keep what they have.
    void StartAll() {
        Finish(LeaderboardManager::Instance()->InitAsync());
        Finish(FriendsManager::Instance()->InitAsync());
        Finish(PromotionManager::Instance()->InitAsync());
    }

    // Shared by the Android and the iOS test. Needs StartAll first: without it the invitation and
    // the grant would answer NOT_INITIALIZED.
    void AnswersNotSupported();

    // Looks at every field, so that a failure cannot carry a leftover reward. The counts are 0,
    // while the unit is absent altogether.
    void ExpectFailedInvitation(const InvitationResult& r, const std::string& error) {
        EXPECT_FALSE(r.IsSuccess);
        EXPECT_FALSE(r.IsRewarded);
        EXPECT_EQ(r.RewardAmount, 0);
        EXPECT_EQ(r.InvitedCount, 0);
        EXPECT_EQ(r.RewardUnit, std::nullopt);
        EXPECT_EQ(r.Error, error);
    }
    // The error text is expected in ErrorMessage; ErrorCode stays empty for these refusals.
    void ExpectFailedGrant(const PromotionResult& r, const std::string& error) {
        EXPECT_FALSE(r.IsSuccess);
        EXPECT_EQ(r.RewardKey, std::nullopt);
        EXPECT_EQ(r.ErrorCode, std::nullopt);
        EXPECT_EQ(r.ErrorMessage, error);
    }
};

TEST_F(UnsupportedServices, EachStartPutsItsAndroidImplementationOnANamedChild) {
    StartAll();
    // A second start keeps the implementation it has.
    StartAll();
    LeaderboardManager& leaderboard = *LeaderboardManager::Instance();
    FriendsManager& friends = *FriendsManager::Instance();
    PromotionManager& promotion = *PromotionManager::Instance();
    // The whole list is compared, so a second child left by the second start would fail here.
    EXPECT_EQ(ChildNames(leaderboard), std::vector<std::string>{"Leaderboard"});
    EXPECT_EQ(ChildNames(friends), std::vector<std::string>{"Friends"});
    EXPECT_EQ(ChildNames(promotion), std::vector<std::string>{"Promotion"});
    EXPECT_NE(leaderboard.gameObject().GetComponentInChildren<OrvaneLib::LeaderboardAndroid>(), nullptr);
    EXPECT_NE(friends.gameObject().GetComponentInChildren<OrvaneLib::FriendsAndroid>(), nullptr);
    EXPECT_NE(promotion.gameObject().GetComponentInChildren<OrvaneLib::PromotionAndroid>(), nullptr);
    EXPECT_TRUE(leaderboard.gameObject().persistent());
    // The child has to outlive a scene change just as its manager does.
    EXPECT_TRUE(leaderboard.gameObject().FindChild("Leaderboard")->persistent());
}

TEST_F(UnsupportedServices, OnAndroidEveryOperationAnswersNotSupportedAndAsksTheDeviceNothing) {
    StartAll();
    AnswersNotSupported();
}

TEST_F(UnsupportedServices, OnIOSItsOwnImplementationsAnswerTheSameAndAskTheHostNothing) {
    // Comes before the start, because the start chooses the implementation by the target.
    engine().application().target(platform::BuildTarget::iOS);
    StartAll();
    EXPECT_NE(
        LeaderboardManager::Instance()->gameObject().GetComponentInChildren<OrvaneLib::LeaderboardIOS>(),
        nullptr);
    AnswersNotSupported();
    // Checked after all operations have run, so it covers each of them.
    EXPECT_TRUE(engine().System<platform::TossHostBridge>().calls().empty());
}

void UnsupportedServices::AnswersNotSupported() {
    EXPECT_FALSE(Finish(LeaderboardManager::Instance()->OpenAsync()));
    EXPECT_FALSE(Finish(LeaderboardManager::Instance()->SubmitScoreAsync("12345")));
    // Both leaderboard calls answered false without a single call to the device's game service.
    EXPECT_TRUE(engine().System<platform::GameService>().calls().empty());

    ExpectFailedInvitation(Finish(FriendsManager::Instance()->InviteAsync("invite-module")), "NOT_SUPPORTED");
    ExpectFailedGrant(Finish(PromotionManager::Instance()->GrantRewardAsync("SPRING", 100)), "NOT_SUPPORTED");
}

// No start here: the leaderboard has only false to give, while the other two can name the reason.
TEST_F(UnsupportedServices, BeforeTheStartTheyAnswerWithoutAnImplementation) {
    EXPECT_FALSE(Finish(LeaderboardManager::Instance()->OpenAsync()));
    EXPECT_FALSE(Finish(LeaderboardManager::Instance()->SubmitScoreAsync("1")));
    ExpectFailedInvitation(Finish(FriendsManager::Instance()->InviteAsync("m")), "NOT_INITIALIZED");
    ExpectFailedGrant(Finish(PromotionManager::Instance()->GrantRewardAsync("c", 1)), "NOT_INITIALIZED");
}

// Puts both implementations on objects of their own, without the manager, to watch the event each
// one offers. The failure comes back only as the result of the call.
TEST_F(UnsupportedServices, FriendsAndroidAndFriendsIOSNeverRaiseTheirResultEvent) {
    auto& android = platform::GameObject::Create("Friends").AddComponent<OrvaneLib::FriendsAndroid>();
    auto& ios = platform::GameObject::Create("Friends").AddComponent<OrvaneLib::FriendsIOS>();
    for (OrvaneLib::IFriendsImpl* impl :
         {static_cast<OrvaneLib::IFriendsImpl*>(&android), static_cast<OrvaneLib::IFriendsImpl*>(&ios)}) {
        int raised = 0;
        const platform::Subscription link =
            impl->OnInvitationResult().Subscribe([&](const InvitationResult&) { ++raised; });
        // The subscription is in place before the call, so an event raised during the call itself
        // would be counted.
        ExpectFailedInvitation(Finish(impl->InviteAsync("m")), "NOT_SUPPORTED");
        EXPECT_EQ(raised, 0);
    }
}

}  // namespace
