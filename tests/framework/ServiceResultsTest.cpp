/*
 * Checks that the flags of an invitation result follow from how it was made: Closed is a success
 * that may carry a reward, Failed is neither and keeps its error text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/interfaces/IFriendsManager.h"

namespace {

using InvitationResult = OrvaneLib::IFriendsManager::InvitationResult;

TEST(ServiceResults, AClosedInvitationIsRewardedOnlyWhenSomethingWasSent) {
    const InvitationResult sent = InvitationResult::Closed(100, 3, "coin");
    EXPECT_TRUE(sent.IsSuccess);
    EXPECT_TRUE(sent.IsRewarded);
    EXPECT_EQ(sent.RewardAmount, 100);
    EXPECT_EQ(sent.InvitedCount, 3);
    EXPECT_EQ(sent.RewardUnit, "coin");
    EXPECT_EQ(sent.Error, std::nullopt);

    // Closing without inviting anyone is still a success, but the count of 0 leaves the 100
    // unrewarded.
    const InvitationResult none = InvitationResult::Closed(100, 0, std::nullopt);
    EXPECT_TRUE(none.IsSuccess);
    EXPECT_FALSE(none.IsRewarded);

    const InvitationResult failed = InvitationResult::Failed("Inviting");
    EXPECT_FALSE(failed.IsSuccess);
    EXPECT_FALSE(failed.IsRewarded);
    EXPECT_EQ(failed.Error, "Inviting");
}

}  // namespace
