#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/Task.h"

namespace OrvaneLib {

// Promotion rewards granted by the host app.
class IPromotionManager {
public:
    struct PromotionResult {
        PromotionResult(bool isSuccess, std::optional<std::string> rewardKey,
                        std::optional<std::string> errorCode, std::optional<std::string> errorMessage)
            : IsSuccess(isSuccess),
              RewardKey(std::move(rewardKey)),
              ErrorCode(std::move(errorCode)),
              ErrorMessage(std::move(errorMessage)) {}

        bool IsSuccess;
        std::optional<std::string> RewardKey;     // from the host
        std::optional<std::string> ErrorCode;     // the host's code, when it gave one
        std::optional<std::string> ErrorMessage;  // this service's error code or the message
    };

    virtual ~IPromotionManager() = default;

    virtual platform::Task<PromotionResult> GrantRewardAsync(std::string promotionCode,
                                                             std::int32_t amount) = 0;
};

}  // namespace OrvaneLib
