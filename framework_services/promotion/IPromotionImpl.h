/*
 * Declares what PromotionManager calls on the running target's implementation: a start, and a
 * grant whose outcome arrives as a result record.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/interfaces/IPromotionManager.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib {

// One build target's promotion rewards, behind PromotionManager.
class IPromotionImpl {
public:
    using PromotionResult = IPromotionManager::PromotionResult;

    // Virtual, so an implementation can be deleted through this interface.
    virtual ~IPromotionImpl() = default;

    virtual platform::Task<void> InitAsync() = 0;
    virtual platform::Task<PromotionResult> GrantRewardAsync(std::string promotionCode,
                                                             std::int32_t amount) = 0;
};

}  // namespace OrvaneLib
