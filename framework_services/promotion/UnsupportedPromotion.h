#pragma once

#include <cstdint>
#include <string>

#include "framework_services/promotion/IPromotionImpl.h"
#include "platform/scene/Behaviour.h"

namespace OrvaneLib {

// The promotions of a target without a host app to grant them: every grant answers "NOT_SUPPORTED" at
// once.
class UnsupportedPromotion : public platform::Behaviour, public IPromotionImpl {
public:
    static constexpr const char* kNotSupported = "NOT_SUPPORTED";

    platform::Task<void> InitAsync() override { return platform::CompletedTask(); }
    platform::Task<PromotionResult> GrantRewardAsync(std::string /*promotionCode*/,
                                                     std::int32_t /*amount*/) override {
        return platform::Task<PromotionResult>::FromResult(PromotionResult::Failed(kNotSupported));
    }
};

}  // namespace OrvaneLib
