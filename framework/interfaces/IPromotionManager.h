#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/tasks/Task.h"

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

        static PromotionResult Success(std::string key) {
            return {true, std::move(key), std::nullopt, std::nullopt};
        }
        // The host refused with a code of its own.
        static PromotionResult Error(std::optional<std::string> errorCode,
                                     std::optional<std::string> message) {
            return {false, std::nullopt, std::move(errorCode), std::move(message)};
        }
        static PromotionResult Failed(std::string errorMessage) {
            return {false, std::nullopt, std::nullopt, std::move(errorMessage)};
        }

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
