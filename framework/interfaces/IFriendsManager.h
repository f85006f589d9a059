#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/tasks/Task.h"

namespace OrvaneLib {

// Friend invitations through the host app.
class IFriendsManager {
public:
    struct InvitationResult {
        InvitationResult(bool isSuccess, bool isRewarded, std::int32_t rewardAmount,
                         std::int32_t invitedCount, std::optional<std::string> rewardUnit,
                         std::optional<std::string> error)
            : IsSuccess(isSuccess),
              IsRewarded(isRewarded),
              RewardAmount(rewardAmount),
              InvitedCount(invitedCount),
              RewardUnit(std::move(rewardUnit)),
              Error(std::move(error)) {}

        static InvitationResult Failed(std::string error) {
            return {false, false, 0, 0, std::nullopt, std::move(error)};
        }
        // Ended by the host; rewarded when at least one invitation went out.
        static InvitationResult Closed(std::int32_t amount, std::int32_t invitedCount,
                                       std::optional<std::string> unit) {
            return {true, invitedCount > 0, amount, invitedCount, std::move(unit), std::nullopt};
        }

        bool IsSuccess;   // the invitation ran and ended normally
        bool IsRewarded;  // at least one invitation was sent
        std::int32_t RewardAmount;
        std::int32_t InvitedCount;
        std::optional<std::string> RewardUnit;
        std::optional<std::string> Error;  // missing on success
    };

    virtual ~IFriendsManager() = default;

    // `moduleId` names the host's invitation module.
    virtual platform::Task<InvitationResult> InviteAsync(std::string moduleId) = 0;
};

}  // namespace OrvaneLib
