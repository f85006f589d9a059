#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework_services/promotion/IPromotionImpl.h"
#include "platform/scene/Behaviour.h"

namespace OrvaneLib {

// The Android build has no host app to grant promotions: every grant answers "NOT_SUPPORTED" at once.
class PromotionAndroid final : public platform::Behaviour, public IPromotionImpl {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.PromotionAndroid";
    static constexpr const char* kNotSupported = "NOT_SUPPORTED";

    platform::Task<void> InitAsync() override { return platform::CompletedTask(); }
    platform::Task<PromotionResult> GrantRewardAsync(std::string /*promotionCode*/,
                                                     std::int32_t /*amount*/) override {
        return platform::Task<PromotionResult>::FromResult(PromotionResult::Failed(kNotSupported));
    }
};

}  // namespace OrvaneLib
